/*
 * Finds where a body can get to by actually moving it: a breadth-first search over one-unit cells
 * walks it from each reached spot toward the four neighbours and lets it fall. The body is left
 * where the last try ended, so the caller has to place it again.
 */
#include "Walkable.h"

#include <cmath>
#include <deque>
#include <set>
#include <tuple>

namespace dh::housetest {

// Heights between the bands, such as 9 on the way between two floors, belong to no floor and give
// 99.
int floorOfHeight(float y) {
  if (y < 4.5f) return -2;
  if (y > 6.3f && y < 8.1f) return -1;
  if (y > 10.5f && y < 13.5f) return 0;
  if (y > 15 && y < 18) return 1;
  if (y > 18 && y < 20.1f) return 2;
  if (y > 23.4f) return 3;
  return 99;
}

namespace {

// Walks the body from `from` straight toward `to` (x, z) and lets it fall until it stands.
Vec3 walk(Object& body, Vec3 from, Vec2 to) {
  CharacterMover& mover = *body.mover();
  body.setPosition(from);
  const Vec3 step = (Vec3(to.x, from.y, to.y) - from) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    mover.move(Vec3(step.x, 0, step.z));
    // Dropping up to 0.45 after each quarter of the way keeps the body on descending stairs.
    for (int k = 0; k < 3 && !mover.isGrounded(); ++k) mover.move(Vec3(0, -0.15f, 0));
  }
  for (int k = 0; k < 40 && !mover.isGrounded(); ++k) mover.move(Vec3(0, -0.25f, 0));
  return body.position();
}

}  // namespace

std::vector<Vec3> walkableFrom(Object& body, Vec3 start, Vec2 origin, Vec2 extent) {
  using Key = std::tuple<int, int, int>;
  const auto cellOf = [&](Vec3 p) { return Vec2(std::floor(p.x - origin.x), std::floor(p.z - origin.y)); };
  const auto keyOf = [&](Vec3 p) {
    const Vec2 c = cellOf(p);
    // Height counts in half units, so one cell can be reached on several storeys: 6.2 and 6.4
    // share a key, 6.6 gets another.
    return Key(int(c.x), int(c.y), int(std::lround(p.y * 2)));
  };
  const auto centre = [&](Vec2 cell) { return origin + cell + Vec2(0.5f); };

  std::vector<Vec3> reached;
  std::set<Key> seen;
  std::deque<Vec3> open;
  const Vec3 first = walk(body, start, centre(cellOf(start)));
  seen.insert(keyOf(first));
  open.push_back(first);
  while (!open.empty()) {
    const Vec3 at = open.front();
    open.pop_front();
    reached.push_back(at);
    const Vec2 cell = cellOf(at);
    for (const Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 next = cell + d;
      if (next.x < 0 || next.y < 0 || next.x >= extent.x || next.y >= extent.y) continue;
      const Vec3 to = walk(body, at, centre(next));
      if (glm::length(Vec2(to.x, to.z) - centre(next)) > 0.35f) continue;  // blocked on the way
      if (seen.insert(keyOf(to)).second) open.push_back(to);
    }
  }
  return reached;
}

}  // namespace dh::housetest
