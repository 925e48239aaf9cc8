/*
 * Builds what frightens or stops the player from the threats plan: monsters, ghosts, the sword,
 * rocking chairs, scare triggers, the exit and the swinging doors. For each placed piece,
 * spotParent turns a plan spot into a local position and, except for monsters, the parent node it
 * hangs from. The pieces are then registered with Build by name, by slot or in a list. Animators
 * made here start disabled, so their motion waits until something enables them.
 */
#include "Threats.h"

#include "Figure.h"
#include "Items.h"

namespace dh::housegen {
namespace {

// A controller, disabled in the scene, whose first state plays once it is enabled.
Json playOnEnable(const std::string& property, const Json& keys, bool loop) {
  // The last key's time is the clip length, so keys must be non-empty and in time order: keys at 0
  // and 1.5 give 1.5.
  const float length = keys.back().at(0).get<float>();
  return Json::object(
      {{"enabled", false},
       {"states",
        Json::array({Json::object(
            {{"name", "Play"},
             {"length", length},
             {"loop", loop},
             {"tracks", Json::array({Json::object({{"target", ""}, {"property", property}, {"keys", keys}})})}})})}});
}

// "by" is an offset, not a destination: from (1, 0, 2), a "by" of (0, 2, 0) ends at (1, 2, 2). The
// keys hold absolute values, so the caller must pass the node's own starting value.
Json motion(Vec3 from, const Json& m) {
  const Vec3 to = from + readVec3(m.at("by"));
  return Json::array({Json::array({0, vec(from)}), Json::array({m.at("time"), vec(to)})});
}

// Works on a copy, so the plan keeps its entry, and a "spatial" of false set in the plan is kept.
Json sound(const Json& s) {
  Json out = s;
  if (!out.contains("spatial")) out["spatial"] = true;
  return out;
}

// An apparition: the ghosts' body, wherever its spot puts it.
Node& apparition(Build& b, Node& parent, const std::string& name, Vec3 at) {
  Node& n = parent.add(name);
  n.pos = at;
  buildFigure(b, n, ghostFigure(b));
  return n;
}

void monsters(Build& b, const Json& t) {
  int n = 0;
  // Seven counters, indexed unchecked, so a monster's group must lie between 0 and 6.
  std::vector<int> inGroup(7, 0);
  for (const Json& m : t.at("monsters")) {
    ++n;
    const int group = m.at("group");
    const Vec2 xz = readVec2(m.at("at"));
    Vec3 local;
    // Only the local position is wanted here; the returned parent is ignored and the monster is
    // added to the floor node itself.
    spotParent(b, Json::object({{"floor", m.at("floor")}, {"at", Json::array({xz.x, 1.0, xz.y})}}), local);
    Node& monster = b.floor(m.at("floor")).add("Korku" + std::to_string(n));
    monster.pos = local;
    buildFigure(b, monster, groupFigure(b, group));
    monster.tag = "Korku" + std::to_string(n);
    Node& light = monster.add("ScareLight");
    light.active = false;
    light.pos = Vec3(0, 0.9f, 0.6f);
    light.components["light"] = t.at("scareLight");
    // Names count from 1 and slots from 0: the third monster is Korku3 with light slot 2. If it is
    // the first of group 2, it also takes slot 0 of monsters2, since each group counts its own.
    b.put("scareLights", n - 1, light);
    b.put("monsters" + std::to_string(group), inGroup[group]++, monster);
    b.name(monster.tag, monster);
  }
}

void apparitions(Build& b, const Json& t) {
  for (const Json& a : t.at("apparitions")) {
    Vec3 local;
    Node& parent = spotParent(b, a.at("spot"), local);
    Node& ghost = apparition(b, parent, a.at("name"), local);
    ghost.active = a.value("active", true);
    // An entry with both "motion" and "turn" ends up with the turn alone, because the second
    // assignment replaces the animator.
    if (a.contains("motion"))
      ghost.components["animator"] = playOnEnable("position", motion(local, a.at("motion")), false);
    // An apparition the script itself moves (the one that rises with the sword) turns instead: a
    // position track would hold it where the track says.
    if (a.contains("turn"))
      ghost.components["animator"] = playOnEnable("rotation", motion(Vec3(0), a.at("turn")), false);
    b.name(ghost.name, ghost);
  }
  const Json& s = t.at("sword");
  Vec3 local;
  Node& sword = spotParent(b, s.at("spot"), local).add("Kilic");
  sword.pos = local;
  // The blade is long in y, so the 90 degrees about z lay it flat.
  sword.rot = Vec3(0, 30, 90);
  sword.components["mesh"] = b.mesh("box", Vec3(0.06f, 1.0f, 0.02f), "steel");
  // The collider is 2 cm thicker than the drawn blade in x and z.
  sword.components["collider"] = Build::boxCollider(Vec3(0.08f, 1.0f, 0.04f));
  sword.components["body"] = Json::object({{"mass", 2}, {"gravity", true}});
  b.name("Kilic", sword);
  for (const Json& c : t.at("chairs")) {
    // Each spotParent call overwrites the shared local, so it must be read before the next call.
    Node& chair = spotParent(b, c.at("spot"), local).add(c.at("name"));
    chair.pos = local;
    chair.rot = Vec3(0, c.value("yaw", 0.0f), 0);
    // The parts cannot be static, because the chair's animator turns them with their parent.
    b.solid(chair, "Seat", Vec3(0, 0.45f, 0), Vec3(0.5f, 0.05f, 0.5f), "darkWood").isStatic = false;
    b.solid(chair, "Back", Vec3(0, 0.8f, -0.23f), Vec3(0.5f, 0.7f, 0.05f), "darkWood").isStatic = false;
    b.visual(chair, "Rocker", Vec3(0, 0.05f, 0), Vec3(0.5f, 0.1f, 0.7f), "darkWood").isStatic = false;
    Json rock = Json::array();
    const float angles[] = {0, 8, 0, -8, 0};
    // Keys are half a second apart, making a 2 second loop whose first and last keys match, so it
    // repeats without a jump. The yaw is repeated in each key because the track sets the whole
    // rotation: with yaw 90 the second key is (8, 90, 0).
    for (int i = 0; i < 5; ++i) rock.push_back(Json::array({i * 0.5, vec(Vec3(angles[i], c.value("yaw", 0.0f), 0))}));
    chair.components["animator"] = playOnEnable("rotation", rock, true);
    b.name(chair.name, chair);
  }
}

void scares(Build& b, const Json& t) {
  for (const Json& s : t.at("scares")) {
    Vec3 local;
    Node& parent = spotParent(b, s.at("spot"), local);
    Node& trigger = parent.add(s.at("name"));
    trigger.pos = local;
    trigger.components["collider"] = Build::boxCollider(readVec3(s.at("size")), Vec3(0), true);
    b.name(trigger.name, trigger);
    // The ghost is a sibling of the trigger, not its child, so "ghostAt" is added to the spot:
    // local (2, 1, 3) with (0, 0, 4) gives (2, 1, 7). Its motion below starts from that position.
    Node& ghost = apparition(b, parent, s.at("ghost"), local + readVec3(s.at("ghostAt")));
    if (s.contains("motion"))
      ghost.components["animator"] = playOnEnable("position", motion(ghost.pos, s.at("motion")), false);
    if (s.contains("ghostSound")) ghost.components["sound"] = sound(s.at("ghostSound"));
    b.name(ghost.name, ghost);
    if (s.contains("cube")) {
      Node& cube = b.solid(parent, s.at("cube"), local + readVec3(s.at("cubeAt")), Vec3(0.6f), "wood");
      // The cube is cleared of the static flag so that it can be moved.
      cube.isStatic = false;
      b.name(cube.name, cube);
    }
    if (s.contains("sound")) {
      Node& source = trigger.add("Sound");
      source.components["sound"] = sound(s.at("sound"));
      // The source is a node of its own with its own name, so it can be reached apart from the
      // trigger: a scare called X gives "X:sound".
      b.name(s.at("name").get<std::string>() + ":sound", source);
    }
  }
}

void exitDoor(Build& b, const Json& e) {
  Vec3 local;
  Node& parent = spotParent(b, e.at("spot"), local);
  Node& door = parent.add("ExitDoor");
  door.pos = local;
  door.rot = Vec3(0, e.value("yaw", 0.0f), 0);
  b.solid(door, "Leaf", Vec3(0, 1.1f, 0), Vec3(1.2f, 2.2f, 0.1f), "exitDoor");
  b.visual(door, "Handle", Vec3(0.45f, 1.05f, 0.08f), Vec3(0.06f), "brass", "sphere");
  // The body touches this as it walks up to the door.
  Node& trigger = door.add("KapiAnahtar");
  // The trigger spans z from 0.1 to 0.8 in the door's frame, just clear of the leaf's face at
  // 0.05. It turns with the door, so the yaw must point +z, the handle's side, at the approaching
  // player.
  trigger.pos = Vec3(0, 1.0f, 0.45f);
  trigger.components["collider"] = Build::boxCollider(Vec3(1.4f, 2.0f, 0.7f), Vec3(0), true);
  b.name("exit", trigger);
}

void swingingDoors(Build& b, const Json& t) {
  int n = 0;
  for (const Json& d : t.at("doors")) {
    Vec3 local;
    Node& parent = spotParent(b, d.at("spot"), local);
    const float width = d.at("width");
    Node& door = parent.add("Door" + std::to_string(++n));
    // Mesh and collider sit on the door node itself, so its origin is the leaf's centre. At height
    // 1.1 a 2.15 leaf spans 0.025 to 2.175 and clears the floor.
    door.pos = local + Vec3(0, 1.1f, 0);
    door.rot = Vec3(0, d.value("yaw", 0.0f), 0);
    // A "width" of 1.0 gives a 0.9 leaf, leaving 0.05 free at each side.
    const Vec3 size(width - 0.1f, 2.15f, 0.06f);
    door.components["mesh"] = b.mesh("box", size, "door");
    door.components["collider"] = Build::boxCollider(size);
    door.components["body"] = Json::object({{"mass", 12}, {"gravity", false}});
    // The pivot is on the leaf's -x edge in its own frame, at -0.45 for a 0.9 leaf, so it must
    // follow size.x.
    door.components["hinge"] = Json::object({{"pivot", vec(Vec3(-size.x / 2, 0, 0))},
                                             {"axis", vec(Vec3(0, 1, 0))},
                                             {"min", -100},
                                             {"max", 100},
                                             {"spring", false},
                                             {"stiffness", 2}});
    door.components["sound"] = sound(t.at("doorSound"));
    b.append("swingingDoors", door);
  }
}

}  // namespace

// The lists may be empty, but their keys must be in the plan, as must "sword" and "exit": at()
// throws on a missing key.
void buildThreats(Build& b) {
  const Json& t = b.plan().threats;
  monsters(b, t);
  apparitions(b, t);
  scares(b, t);
  exitDoor(b, t.at("exit"));
  swingingDoors(b, t);
}

}  // namespace dh::housegen
