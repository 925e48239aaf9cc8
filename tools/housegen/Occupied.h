#pragma once
// What a floor already holds before it is decorated: the world boxes of every seen or solid part of its
// furniture, items, figures and doors, which decoration keeps its distance from.
#include <vector>

#include "Node.h"
#include "Room.h"

namespace dh::housegen {

struct Box {
  Vec3 lo{0}, hi{0};
  Rect plan() const { return Rect{Vec2(lo.x, lo.z), Vec2(hi.x, hi.z)}; }
  bool overlaps(const Box& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y && lo.z < o.hi.z && o.lo.z < hi.z;
  }
  Box grown(float by) const { return Box{lo - Vec3(by), hi + Vec3(by)}; }
};

// The world box around a box of `size` centred at `centre` in the node's frame.
Box worldBox(const Node& node, Vec3 centre, Vec3 size);

// The boxes of the meshes and colliders below `floor`, leaving out the children named in `skip` and
// the details; a node with a clear box gives that box for itself and everything below it.
std::vector<Box> occupiedBoxes(const Node& floor, const std::vector<std::string>& skip);

}  // namespace dh::housegen
