/*
 * Turns a point on a floor drawing into a room rectangle with its openings and outside walls, and
 * answers questions about its sides. roomAt works in grid columns and rows, with row 0 the
 * northernmost, and converts to world x/z when it fills the Room. The side methods derive their
 * results from that area, and openingsOn sets the wall line against the stored openings.
 */
#include "Room.h"

#include <algorithm>
#include <stdexcept>

namespace dh::housegen {

float gap(const Rect& a, const Rect& b) {
  const float dx = std::max({0.0f, a.lo.x - b.hi.x, b.lo.x - a.hi.x});
  const float dz = std::max({0.0f, a.lo.y - b.hi.y, b.lo.y - a.hi.y});
  // Rectangles 3 apart in x and 4 apart in z are 5 apart; overlap on one axis makes its term 0.
  return std::hypot(dx, dz);
}

// With wallEnd, a wall runs toward +x on north and south and toward +z on east and west.
Vec2 Room::wallStart(Side s) const {
  switch (s) {
    case Side::North: return Vec2(area.lo.x, area.hi.y);
    case Side::South: return area.lo;
    case Side::East: return Vec2(area.hi.x, area.lo.y);
    case Side::West: return area.lo;
  }
  return area.lo;
}

Vec2 Room::wallEnd(Side s) const {
  switch (s) {
    case Side::North: return area.hi;
    case Side::South: return Vec2(area.hi.x, area.lo.y);
    case Side::East: return area.hi;
    case Side::West: return Vec2(area.lo.x, area.hi.y);
  }
  return area.hi;
}

Vec2 Room::inward(Side s) {
  switch (s) {
    case Side::North: return Vec2(0, -1);
    case Side::South: return Vec2(0, 1);
    case Side::East: return Vec2(-1, 0);
    case Side::West: return Vec2(1, 0);
  }
  return Vec2(0);
}

// Counts cells, not doorways, so a doorway two cells wide gives 2. A north wall at z = 4 is tested
// at z = 4.5, which falls inside an opening cell from 4 to 5.
int Room::openingsOn(Side s) const {
  const Vec2 a = wallStart(s), b = wallEnd(s), in = inward(s);
  // An opening of this wall is the cell just beyond it, between its two ends.
  const Rect line{glm::min(a, b) - in * 0.5f, glm::max(a, b) - in * 0.5f};
  return int(std::count_if(openings.begin(), openings.end(), [&](const Rect& o) {
    return o.lo.x < line.hi.x && o.hi.x > line.lo.x && o.lo.y < line.hi.y && o.hi.y > line.lo.y;
  }));
}

float yawFacingIn(Side s) {
  switch (s) {
    case Side::North: return 180;
    case Side::South: return 0;
    case Side::East: return -90;
    case Side::West: return 90;
  }
  return 0;
}

Room roomAt(const Grid& grid, Vec2 at) {
  if (grid.cellAt(at) != '.') throw std::runtime_error("a room is named at a point off the open floor");
  const float cell = grid.cell();
  int col0 = int(std::floor((at.x - grid.origin().x) / cell)), col1 = col0;
  // Rows count down from the north while z grows toward it: with 10 rows, a point 2.4 cells above
  // the origin is in row 7.
  int row0 = grid.rows() - 1 - int(std::floor((at.y - grid.origin().y) / cell)), row1 = row0;
  auto open = [&](int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (grid.at(c, r) != '.') return false;
    return true;
  };
  // A strip is taken only if all its cells are '.', so a doorway beside wall cells in the same
  // strip blocks it. Growth ends after a pass in which no side moved.
  for (bool grew = true; grew;) {
    grew = false;
    if (open(col0, col1, row0 - 1, row0 - 1)) --row0, grew = true;
    if (open(col0, col1, row1 + 1, row1 + 1)) ++row1, grew = true;
    if (open(col1 + 1, col1 + 1, row0, row1)) ++col1, grew = true;
    if (open(col0 - 1, col0 - 1, row0, row1)) --col0, grew = true;
  }
  auto cellRect = [&](int c, int r) {
    const Vec2 lo(grid.origin().x + c * cell, grid.origin().y + (grid.rows() - 1 - r) * cell);
    return Rect{lo, lo + Vec2(cell)};
  };
  Room room;
  room.area = Rect{cellRect(col0, row1).lo, cellRect(col1, row0).hi};
  auto edge = [&](int c, int r) {
    if (grid.at(c, r) != '#') room.openings.push_back(cellRect(c, r));
  };
  for (int c = col0; c <= col1; ++c) edge(c, row0 - 1), edge(c, row1 + 1);
  for (int r = row0; r <= row1; ++r) edge(col0 - 1, r), edge(col1 + 1, r);
  // A wall faces outside when nothing but wall lies between the room and the drawing's blank.
  auto outside = [&](int c, int r, int dc, int dr) {
    while (grid.at(c, r) == '#') c += dc, r += dr;
    return grid.at(c, r) == ' ';
  };
  // Only the line through the middle of each side is followed, so a side with an open floor cell
  // there is not outer.
  const int midC = (col0 + col1) / 2, midR = (row0 + row1) / 2;
  room.outer[int(Side::North)] = outside(midC, row0 - 1, 0, -1);
  room.outer[int(Side::South)] = outside(midC, row1 + 1, 0, 1);
  room.outer[int(Side::East)] = outside(col1 + 1, midR, 1, 0);
  room.outer[int(Side::West)] = outside(col0 - 1, midR, -1, 0);
  return room;
}

}  // namespace dh::housegen
