#include "Furniture.h"

#include <cmath>

#include "Turning.h"

namespace dh::housegen {
Json keyFrames(std::initializer_list<std::pair<float, Vec3>> k) {
  Json out = Json::array();
  for (const auto& [t, v] : k) out.push_back(Json::array({t, vec(v)}));
  return out;
}

namespace {

// A drawer's or a cabinet door's controller: flag "Dolap"i opens it and closes it again.
Json drawerAnimator(int index, const std::string& property, Vec3 closed, Vec3 open) {
  const std::string flag = "Dolap" + std::to_string(index);
  auto clip = [&](const char* name, Vec3 from, Vec3 to) {
    return Json::object(
        {{"name", name},
         {"length", 0.5},
         {"loop", false},
         {"tracks", Json::array({Json::object(
                        {{"target", ""}, {"property", property}, {"keys", keyFrames({{0, from}, {0.5f, to}})}})})}});
  };
  Json a = Json::object();
  a["flags"] = Json::object({{flag, false}});
  a["states"] =
      Json::array({Json::object({{"name", "Closed"}}), clip("Open", closed, open), clip("Close", open, closed)});
  a["transitions"] = Json::array({
      Json::object({{"from", "*"}, {"to", "Open"}, {"when", Json::object({{flag, true}})}}),
      Json::object({{"from", "Open"}, {"to", "Close"}, {"when", Json::object({{flag, false}})}}),
  });
  return a;
}

// Parts of a piece that stands still that are only seen (mouldings, panels, posts): no collider, so that
// what the hand and the body meet stays as it was.
Node& trimPart(Build& b, Node& parent, const std::string& name, Vec3 at, Vec3 size, const std::string& look,
               const std::string& shape = "box", Vec3 rot = Vec3(0)) {
  Node& n = b.visual(parent, name, at, size, look, shape);
  n.rot = rot;
  n.detail = true;
  return n;
}

// The same on something that moves (a door, a drawer): not batched.
Node& movingTrim(Build& b, Node& parent, const std::string& name, Vec3 at, Vec3 size, const std::string& look,
                 const std::string& shape = "box") {
  Node& n = trimPart(b, parent, name, at, size, look, shape);
  n.isStatic = false;
  return n;
}

// The trim a plan entry lists: [{"name", "at", "size", "look", "shape", "rot"}].
void trimFrom(Build& b, Node& parent, const Json& parts) {
  for (const Json& t : parts)
    trimPart(b, parent, t.at("name"), readVec3(t.at("at")), readVec3(t.at("size")), t.at("look"),
             t.value("shape", "box"), t.contains("rot") ? readVec3(t.at("rot")) : Vec3(0));
}

// A top that overhangs the front by a few centimetres, its upper face where the carcass's was.
void overhangingTop(Build& b, Node& piece, Vec3 size, const std::string& look) {
  trimPart(b, piece, "TopBoard", Vec3(0, size.y - 0.015f, 0.02f), Vec3(size.x + 0.04f, 0.03f, size.z + 0.08f), look);
}

// A carcass open at the front (+z): back, sides, top, bottom and a middle shelf.
void hollowCarcass(Build& b, Node& piece, Vec3 size, const std::string& look) {
  const float t = 0.03f;
  b.solid(piece, "Back", Vec3(0, size.y / 2, -size.z / 2 + t / 2), Vec3(size.x, size.y, t), look);
  b.solid(piece, "SideL", Vec3(-size.x / 2 + t / 2, size.y / 2, 0), Vec3(t, size.y, size.z), look);
  b.solid(piece, "SideR", Vec3(size.x / 2 - t / 2, size.y / 2, 0), Vec3(t, size.y, size.z), look);
  b.solid(piece, "Top", Vec3(0, size.y - t / 2, 0), Vec3(size.x, t, size.z), look);
  b.solid(piece, "Bottom", Vec3(0, 0.05f + t / 2, 0), Vec3(size.x, t, size.z), look);
  b.solid(piece, "Shelf", Vec3(0, size.y * 0.55f, -0.02f), Vec3(size.x - 2 * t, t, size.z - 0.06f), look);
}

// One drawer piece of the drawer table: its carcass and its drawers (or doors) in index order.
void drawerPiece(Build& b, const Json& piece, const Json& kinds) {
  const Json& kind = kinds.at(piece.at("kind").get<std::string>());
  const Vec3 size = readVec3(kind.at("size"));
  const std::string look = kind.at("look");
  const int cols = kind.at("grid").at(0), rows = kind.at("grid").at(1);
  const int sides = kind.value("sides", 1);
  const bool doors = kind.value("doors", false);
  const float zoneLow = kind.at("zone").at(0), zoneHigh = kind.at("zone").at(1);
  const auto& names = piece.at("names");
  int index = piece.at("first");
  Node& root = place(b, readPlacement(piece), piece.at("kind").get<std::string>() + std::to_string(index));
  overhangingTop(b, root, size, look);
  if (doors) {
    hollowCarcass(b, root, size, look);
  } else {
    // The drawers slide out of a solid body; a table stands on legs with its drawers under the top.
    const float bodyLow = kind.value("legs", false) ? zoneLow - 0.02f : 0.0f;
    b.solid(root, "Body", Vec3(0, (bodyLow + size.y) / 2, 0), Vec3(size.x - 0.02f, size.y - bodyLow, size.z - 0.04f),
            look);
    // A dark recessed plinth under the lowest drawer, where there are no legs.
    if (!kind.value("legs", false) && zoneLow >= 0.08f)
      trimPart(b, root, "Plinth", Vec3(0, 0.03f, 0.02f), Vec3(size.x - 0.04f, 0.06f, size.z - 0.06f), "blackWood");
    if (kind.value("legs", false))
      for (int i = 0; i < 4; ++i)
        b.solid(root, "Leg" + std::to_string(i + 1),
                Vec3((i % 2 ? 1 : -1) * (size.x / 2 - 0.05f), bodyLow / 2, (i / 2 ? 1 : -1) * (size.z / 2 - 0.05f)),
                Vec3(0.06f, bodyLow, 0.06f), look);
  }
  const float w = size.x / cols, h = (zoneHigh - zoneLow) / rows;
  int n = 0;
  for (int side = 0; side < sides; ++side)
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r, ++n) {
        const std::string name = names.at(n);
        const float x = -size.x / 2 + (c + 0.5f) * w;
        const float y = zoneHigh - (r + 0.5f) * h;
        const float face = side == 0 ? 1.0f : -1.0f;
        Node& d = root.add(name);
        const Vec3 front(w - 0.03f, h - 0.03f, 0.03f);
        if (doors) {
          // A door hinged at its left edge, swinging out.
          d.pos = Vec3(x - w / 2 + 0.015f, y, size.z / 2 + 0.015f);
          Node& panel = b.visual(d, "Panel", Vec3(front.x / 2, 0, 0), front, look);
          panel.isStatic = false;
          // A raised field on the door and a knob at its free edge.
          movingTrim(b, panel, "Field", Vec3(0, 0, 0.02f), Vec3(front.x - 0.1f, front.y - 0.12f, 0.012f), look);
          movingTrim(b, panel, "Knob", Vec3(front.x / 2 - 0.05f, 0, 0.04f), Vec3(0.035f), "brass", "sphere");
          d.components["collider"] = Build::boxCollider(front, Vec3(front.x / 2, 0, 0));
          d.components["animator"] = drawerAnimator(index + n, "rotation", Vec3(0), Vec3(0, -100, 0));
          Node& inside = root.add("Inside" + std::to_string(n + 1));
          inside.pos = Vec3(x, 0.08f + 0.03f, 0);
          b.name("drawer:" + std::to_string(index + n), inside);
        } else {
          const float depth = size.z - 0.08f;
          const Vec3 closed(x, y, face * (size.z / 2 + 0.015f));
          d.pos = closed;
          d.rot = side == 0 ? Vec3(0) : Vec3(0, 180, 0);
          d.components["mesh"] = b.mesh("box", front, look);
          d.components["collider"] = Build::boxCollider(front);
          Node& tray = b.visual(d, "Tray", Vec3(0, -h / 2 + 0.05f, -depth / 2), Vec3(w - 0.06f, 0.02f, depth), look);
          tray.isStatic = false;
          b.visual(d, "Knob", Vec3(0, 0, 0.03f), Vec3(0.04f), "brass", "sphere").isStatic = false;
          d.components["animator"] = drawerAnimator(index + n, "position", closed, closed + Vec3(0, 0, face * depth));
          b.name("drawer:" + std::to_string(index + n), tray);
        }
        b.put("drawers", index + n, d);
      }
  Node& top = root.add("OnTop");
  top.pos = Vec3(0, size.y + 0.005f, 0);
  b.name("top:" + std::to_string(index), top);
  if (n != int(names.size()))
    throw std::runtime_error("piece " + std::to_string(index) + " has the wrong number of names");
}

}  // namespace

Placement readPlacement(const Json& j) {
  return {j.at("floor").get<int>(), readVec2(j.at("at")), j.value("yaw", 0.0f)};
}

Node& place(Build& b, const Placement& p, const std::string& name, float lift) {
  if (b.grid(p.floor).cellAt(p.at) != '.')
    throw std::runtime_error(name + " on floor " + std::to_string(p.floor) + " does not stand on open floor");
  Node& n = b.floor(p.floor).add(name);
  n.pos = Vec3(p.at.x, lift, p.at.y);
  n.rot = Vec3(0, p.yaw, 0);
  return n;
}

void buildDrawers(Build& b) {
  for (const Json& piece : b.plan().drawers.at("pieces")) drawerPiece(b, piece, b.plan().drawers.at("kinds"));
}

void buildWardrobes(Build& b) {
  const Turning turning = readTurning(b.plan().turning);
  const Json& kind = b.plan().furniture.at("wardrobe");
  const Vec3 size = readVec3(kind.at("size"));
  for (const Json& w : b.plan().furniture.at("wardrobes")) {
    const auto& tags = w.at("doors");
    Node& root = place(b, readPlacement(w), w.at("name"));
    const std::string look = kind.at("look");
    hollowCarcass(b, root, size, look);
    trimPart(b, root, "Cornice", Vec3(0, size.y + 0.035f, 0.01f), Vec3(size.x + 0.1f, 0.07f, size.z + 0.08f), look);
    trimPart(b, root, "CorniceStep", Vec3(0, size.y - 0.02f, 0.005f), Vec3(size.x + 0.05f, 0.04f, size.z + 0.05f),
             look);
    for (const float side : {-1.0f, 1.0f})
      trimPart(b, root, side < 0 ? "SidePanelL" : "SidePanelR", Vec3(side * (size.x / 2 + 0.008f), size.y / 2, 0),
               Vec3(0.016f, size.y - 0.4f, size.z - 0.16f), look);
    const float slot = size.x / tags.size();
    const Quat yaw = root.worldRotation();
    for (size_t i = 0; i < tags.size(); ++i) {
      const DoorTurn& turn = turning.door(tags[i]);
      const DoorSwing swing = chooseSwing(turn);
      // Opening turns the door by `alpha` about the vertical through its hinge; a positive turn swings
      // a panel that reaches left of its hinge outward, so such a door hangs on its right edge.
      const float side = swing.alpha > 0 ? 1.0f : -1.0f;
      const float x = -size.x / 2 + (i + 0.5f) * slot + side * slot / 2;
      Node& door = root.add("Door" + std::to_string(i + 1));
      door.tag = tags[i];
      door.setWorldPosition(root.toWorld(Vec3(x, size.y / 2, size.z / 2 + 0.02f)));
      door.setWorldRotation(eulerToQuat(swing.closed));
      Node& panel = door.add("Panel");
      panel.tag = tags[i];
      const Vec3 panelSize(slot - 0.02f, size.y - 0.06f, 0.03f);
      panel.setWorldPosition(root.toWorld(Vec3(x - side * panelSize.x / 2, size.y / 2, size.z / 2 + 0.02f)));
      panel.setWorldRotation(yaw);
      panel.components["mesh"] = b.mesh("box", panelSize, look);
      panel.components["collider"] = Build::boxCollider(panelSize);
      // Two raised fields, and a handle at the free edge (the hinge is on the `side` edge).
      const float field = panelSize.x - 0.12f;
      movingTrim(b, panel, "UpperField", Vec3(0, 0.32f, 0.02f), Vec3(field, size.y * 0.5f, 0.012f), "wood");
      movingTrim(b, panel, "LowerField", Vec3(0, -0.6f, 0.02f), Vec3(field, size.y * 0.3f, 0.012f), "wood");
      movingTrim(b, panel, "Handle", Vec3(-side * (panelSize.x / 2 - 0.06f), 0, 0.04f), Vec3(0.025f, 0.18f, 0.025f),
                 "brass", "cylinder");
      b.put("wardrobeDoors", turn.door, door);
    }
    Node& inside = root.add("Inside");
    inside.pos = Vec3(0, 0.05f + 0.03f, 0);
    b.name("wardrobe:" + w.at("name").get<std::string>(), inside);
    Node& shelf = root.add("OnShelf");
    shelf.pos = Vec3(0, size.y * 0.55f + 0.015f, -0.02f);
    b.name("shelf:" + w.at("name").get<std::string>(), shelf);
  }
}

void buildBeds(Build& b) {
  const Json& kind = b.plan().furniture.at("bed");
  const Vec3 size = readVec3(kind.at("size"));
  Json wake = Json::array();
  int bed = 0;
  for (const Json& j : b.plan().furniture.at("beds")) {
    const Placement p = readPlacement(j);
    Node& root = place(b, p, "Bed" + std::to_string(bed));
    root.tag = "yatak" + std::to_string(bed);
    root.components["collider"] = Build::boxCollider(Vec3(size.x, 0.6f, size.z), Vec3(0, 0.3f, 0));
    // The frame stands on legs, with posts at its corners, a footboard and a panelled headboard.
    b.visual(root, "Frame", Vec3(0, 0.3f, 0), Vec3(size.x, 0.2f, size.z), "darkWood");
    b.visual(root, "Mattress", Vec3(0, 0.5f, 0.05f), Vec3(size.x - 0.1f, 0.2f, size.z - 0.2f), "linen");
    b.visual(root, "Blanket", Vec3(0, 0.62f, 0.35f), Vec3(size.x - 0.05f, 0.06f, size.z * 0.6f), "blanket");
    b.visual(root, "Pillow", Vec3(0, 0.66f, -size.z / 2 + 0.35f), Vec3(size.x * 0.6f, 0.12f, 0.4f), "linen", "sphere");
    b.solid(root, "Headboard", Vec3(0, 0.7f, -size.z / 2 - 0.04f), Vec3(size.x + 0.1f, 1.4f, 0.08f), "darkWood");
    trimFrom(b, root, kind.at("trim"));
    // The wake-up carries the body from lying in this bed to standing beside it.
    const Vec3 lying = root.toWorld(Vec3(0, 1.1f, -0.2f));
    const Vec3 standing = root.toWorld(Vec3(size.x / 2 + 0.9f, 1.0f, 0.3f));
    wake.push_back(Json::object(
        {{"name", "Uyan" + std::to_string(bed + 1)},
         {"length", 3.0},
         {"loop", false},
         {"tracks",
          Json::array({Json::object({{"target", ""},
                                     {"property", "position"},
                                     {"keys", keyFrames({{0, lying}, {1.6f, lying}, {3.0f, standing}})}})})}}));
    b.put("beds", bed, root);
    ++bed;
  }
  Node& body = const_cast<Node&>(b.named("body"));
  body.components["animator"] = Json::object({{"enabled", false}, {"states", wake}});
}

void buildSeats(Build& b) {
  const Turning turning = readTurning(b.plan().turning);
  for (const Json& s : b.plan().furniture.at("seats")) {
    const Placement p = readPlacement(s);
    const std::string kind = s.at("kind");
    Node& root = place(b, p, s.at("name"));
    const Json& shape = b.plan().furniture.at("seatKinds").at(kind);
    for (const Json& part : shape.at("parts"))
      b.solid(root, part.at("name"), readVec3(part.at("at")), readVec3(part.at("size")), part.at("look"));
    trimFrom(b, root, shape.value("trim", Json::array()));
    if (!s.contains("cushion")) continue;
    // The cushion the hand turns: it rests at the rotation inside its window and hides what lies behind.
    const CushionTurn& turn = turning.cushion(s.at("cushion").at("tag"));
    checkRest(turn);
    Node& cushion = root.add(turn.object);
    cushion.tag = turn.tag;
    cushion.setWorldPosition(root.toWorld(readVec3(s.at("cushion").at("at"))));
    cushion.setWorldRotation(eulerToQuat(turn.rest));
    const Vec3 cs = readVec3(shape.at("cushion"));
    cushion.components["mesh"] = b.mesh("box", cs, shape.at("cushionLook"));
    cushion.components["collider"] = Build::boxCollider(cs);
    b.name(turn.object, cushion);
    Node& behind = root.add("Behind" + turn.object);
    behind.pos = readVec3(s.at("cushion").at("hides"));
    b.name("behind:" + turn.object, behind);
  }
}

}  // namespace dh::housegen

namespace dh::housegen {

void buildMasa(Build& b) {
  const Json& m = b.plan().furniture.at("masa");
  const Vec3 size = readVec3(m.at("size"));
  Node& table = place(b, readPlacement(m), "Masa");
  table.tag = "Masa";
  table.components["mesh"] = b.mesh("box", Vec3(size.x, 0.05f, size.z), "darkWood");
  table.pos.y = size.y;
  table.components["collider"] = Build::boxCollider(Vec3(size.x, size.y, size.z), Vec3(0, -size.y / 2, 0));
  for (int i = 0; i < 4; ++i)
    b.visual(table, "Leg" + std::to_string(i + 1),
             Vec3((i % 2 ? 1 : -1) * (size.x / 2 - 0.06f), -size.y / 2, (i / 2 ? 1 : -1) * (size.z / 2 - 0.06f)),
             Vec3(0.07f, size.y, 0.07f), "darkWood")
        .isStatic = false;
  movingTrim(b, table, "Apron", Vec3(0, -0.075f, 0), Vec3(size.x - 0.1f, 0.1f, size.z - 0.1f), "darkWood");
  // Pushed once by the hand: its controller, disabled until then, slides it aside.
  const Vec3 from = table.pos, to = table.pos + table.localRotation() * readVec3(m.at("slide"));
  table.components["animator"] = Json::object(
      {{"enabled", false},
       {"states", Json::array({Json::object(
                      {{"name", "Slide"},
                       {"length", 1.2},
                       {"loop", false},
                       {"tracks", Json::array({Json::object({{"target", ""},
                                                             {"property", "position"},
                                                             {"keys", keyFrames({{0, from}, {1.2f, to}})}})})}})})}});
  b.name("masa", table);
}

}  // namespace dh::housegen
