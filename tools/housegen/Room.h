#pragma once
// A room of a floor drawing as the decorator sees it: the largest open rectangle grown from a point
// inside it, the gaps in its walls (doorways, the stairwell's mouth) and which of its walls face the
// outside of the house.
#include <array>
#include <vector>

#include "Grid.h"

namespace dh::housegen {

// An axis-aligned rectangle of the plan, world x/z.
struct Rect {
  Vec2 lo{0}, hi{0};
  Vec2 size() const { return hi - lo; }
  Vec2 centre() const { return (lo + hi) * 0.5f; }
};
// The gap between two rectangles (0 when they touch or overlap).
float gap(const Rect& a, const Rect& b);

enum class Side { North, South, East, West };
constexpr std::array<Side, 4> kSides{Side::North, Side::South, Side::East, Side::West};

struct Room {
  Rect area;
  std::vector<Rect> openings;   // one cell each, just outside the area
  std::array<bool, 4> outer{};  // by Side: the wall beyond is the house's outside

  // The wall line of a side: its two ends, and the direction into the room.
  Vec2 wallStart(Side s) const;
  Vec2 wallEnd(Side s) const;
  static Vec2 inward(Side s);
  float wallLength(Side s) const { return glm::length(wallEnd(s) - wallStart(s)); }
  int openingsOn(Side s) const;
};

// The yaw that turns a piece's front (+z) into the room from a wall of this side.
float yawFacingIn(Side s);

// The room around `at`, which must lie on open floor; grown one cell at a time on each side in turn,
// so that it stops at its walls rather than running out through a doorway.
Room roomAt(const Grid& grid, Vec2 at);

}  // namespace dh::housegen
