/*
 * Turns the plan's item tables into nodes with meshes, colliders, tags and names or group entries
 * that later build steps can look up. spotParent decides where each table entry hangs, either
 * inside a named container or on a floor. The bin is built before the categories, because their
 * spots may lie in "bin:inside", and containers and the camera must be named before buildItems
 * runs.
 */
#include "Items.h"

namespace dh::housegen {
namespace {

// n counts from 1. A list gives its nth entry and throws when it is shorter than the spots; in a
// text the first {n} is replaced, so "Key{n}" with 3 gives "Key3".
std::string numbered(const Json& pattern, int n) {
  if (pattern.is_array()) return pattern.at(n - 1);
  std::string s = pattern;
  const auto at = s.find("{n}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(n));
  return s;
}

void category(Build& b, const Json& c) {
  int n = 0;
  for (const Json& spot : c.at("spots")) {
    ++n;
    // A spot may give its own size: a money bag pressed flat under a cushion.
    const Vec3 size = readVec3(spot.contains("size") ? spot.at("size") : c.at("size"));
    // A spot with its own size uses it for the collider too, overriding the category's "hit",
    // which would no longer fit the changed shape.
    const Vec3 hitSize = spot.contains("size") || !c.contains("hit") ? size : readVec3(c.at("hit"));
    Vec3 local;
    Node& parent = spotParent(b, spot, local);
    Node& item = parent.add(numbered(c.at("names"), n));
    if (c.contains("tags")) item.tag = numbered(c.at("tags"), n);
    item.active = c.value("active", true);
    // The spot marks the surface the item rests on: an item 0.2 high gets its centre 0.1 above it.
    item.pos = local + Vec3(0, size.y / 2, 0);
    item.rot = Vec3(0, spot.value("yaw", 0.0f), 0);
    item.components["mesh"] = b.mesh(c.value("shape", "box"), size, c.at("look"));
    item.components["collider"] = Build::boxCollider(hitSize);
    // Group slots count from 0 while names count from 1, so the first spot fills slot 0.
    b.put(c.at("group"), n - 1, item);
  }
}

// The bin whose lid hides a bucket; the lid's controller lifts it open while enabled.
void bin(Build& b, const Json& j) {
  Vec3 local;
  Node& parent = spotParent(b, j.at("spot"), local);
  Node& bin = parent.add("Cop");
  bin.pos = local;
  b.solid(bin, "Back", Vec3(0, 0.35f, -0.26f), Vec3(0.55f, 0.7f, 0.03f), "bin");
  b.solid(bin, "Front", Vec3(0, 0.35f, 0.26f), Vec3(0.55f, 0.7f, 0.03f), "bin");
  b.solid(bin, "Left", Vec3(-0.26f, 0.35f, 0), Vec3(0.03f, 0.7f, 0.55f), "bin");
  b.solid(bin, "Right", Vec3(0.26f, 0.35f, 0), Vec3(0.03f, 0.7f, 0.55f), "bin");
  b.solid(bin, "Floor", Vec3(0, 0.02f, 0), Vec3(0.55f, 0.04f, 0.55f), "bin");
  // A sibling of the lid, not its child, so it keeps the closed position while the lid turns.
  Node& rest = bin.add("Kapak2");
  rest.pos = Vec3(0, 0.72f, -0.27f);
  Node& lid = bin.add("Kapak");
  lid.tag = "KovaKapak";
  lid.pos = rest.pos;
  // The lid turns about its back edge: its shape hangs forward of its origin.
  lid.components["collider"] = Build::boxCollider(Vec3(0.58f, 0.04f, 0.58f), Vec3(0, 0, 0.29f));
  b.visual(lid, "Lid", Vec3(0, 0, 0.29f), Vec3(0.58f, 0.04f, 0.58f), "bin").isStatic = false;
  // Turning -100 degrees about x lifts the front edge, 0.58 ahead of the hinge, to about 0.57
  // above it and 0.10 behind it, just past upright.
  lid.components["animator"] = Json::object(
      {{"enabled", false},
       {"states", Json::array({Json::object(
                      {{"name", "Open"},
                       {"length", 0.8},
                       {"loop", false},
                       {"tracks", Json::array({Json::object(
                                      {{"target", ""},
                                       {"property", "rotation"},
                                       {"keys", Json::array({Json::array({0, vec(Vec3(0))}),
                                                             Json::array({0.8, vec(Vec3(-100, 0, 0))})})}})})}})})}});
  b.name("lid", lid);
  b.name("lidRest", rest);
  b.name("bin:inside", bin);
}

}  // namespace

// An "in" spot is taken as an offset in the container's frame, zero if not given, and is not
// checked against the drawing.
Node& spotParent(Build& b, const Json& spot, Vec3& local) {
  if (spot.contains("in")) {
    local = spot.contains("offset") ? readVec3(spot.at("offset")) : Vec3(0);
    return const_cast<Node&>(b.named(spot.at("in")));
  }
  local = readVec3(spot.at("at"));
  const Vec2 xz(local.x, local.z);
  // Only floor cells pass: a spot in a wall, in the stairwell or outside stops the build. Height
  // is not tested.
  if (b.grid(spot.at("floor")).cellAt(xz) != '.')
    throw std::runtime_error("the spot " + spot.dump() + " lies outside the rooms");
  return b.floor(spot.at("floor"));
}

void buildItems(Build& b) {
  const Json& items = b.plan().items;
  bin(b, items.at("bin"));
  for (const Json& c : items.at("categories")) category(b, c);
  // The bucket the player is seen to carry, and the lights that go out with a flashlight taken.
  Node& carried = const_cast<Node&>(b.named("camera")).add("Kova4");
  // Hanging under the camera, it follows the view, and it stays hidden until something activates
  // it.
  carried.active = false;
  carried.pos = Vec3(-0.35f, -0.55f, 0.6f);
  carried.components["mesh"] = b.mesh("cylinder", Vec3(0.25f, 0.28f, 0.25f), "bucket");
  b.name("carriedBucket", carried);
  int n = 0;
  for (const Json& l : items.at("lights")) {
    Vec3 local;
    Node& parent = spotParent(b, l, local);
    // The count runs over the whole list, so the names differ even between lights with different
    // parents.
    Node& light = parent.add("isik" + std::to_string(++n));
    light.pos = local;
    light.components["light"] = items.at("lightLook");
    b.name(light.name, light);
  }
}

}  // namespace dh::housegen
