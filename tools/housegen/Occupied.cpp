/*
 * Gathers the world-axis boxes of a floor's contents by walking each child's subtree. A detail or
 * a clear box ends its branch; elsewhere a mesh and a collider each add a box before the walk goes
 * deeper.
 */
#include "Occupied.h"

#include <algorithm>

#include "Build.h"

namespace dh::housegen {
namespace {

void collect(const Node& n, std::vector<Box>& out) {
  if (n.detail) return;
  if (n.clearSize != Vec3(0)) {
    out.push_back(worldBox(n, n.clearCentre, n.clearSize));
    return;
  }
  for (const char* key : {"mesh", "collider"}) {
    if (!n.components.contains(key)) continue;
    const Json& c = n.components.at(key);
    out.push_back(worldBox(n, c.contains("center") ? readVec3(c.at("center")) : Vec3(0), readVec3(c.at("size"))));
  }
  for (const auto& c : n.children) collect(*c, out);
}

}  // namespace

Box worldBox(const Node& node, Vec3 centre, Vec3 size) {
  Box b{Vec3(1e9f), Vec3(-1e9f)};
  // A turned box needs all eight corners. The bits of i pick the signs: i = 5 gives +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = centre + size * 0.5f * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const Vec3 w = node.toWorld(corner);
    b.lo = glm::min(b.lo, w);
    b.hi = glm::max(b.hi, w);
  }
  return b;
}

std::vector<Box> occupiedBoxes(const Node& floor, const std::vector<std::string>& skip) {
  std::vector<Box> out;
  // Only direct children are matched against skip, not nodes deeper down.
  for (const auto& c : floor.children)
    if (std::find(skip.begin(), skip.end(), c->name) == skip.end()) collect(*c, out);
  return out;
}

}  // namespace dh::housegen
