#pragma once
// Where the player's body can walk in the house: each floor's drawing at half-metre cells, with the
// furniture found by looking down through the physics world, kept a body's width away from walls and
// furniture; the stairs as links from a flight's foot on one floor to its head on the next. Routes
// are found with A* and come back as points to walk straight between.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace dh::bot {

struct Spot {
  int floor = 0;
  Vec2 xz{0, 0};
};

class HouseMap {
 public:
  // Reads the drawings of the house plan in `planDir`; `rt` is the loaded house whose physics shows
  // the furniture (none is probed without it).
  HouseMap(const std::string& planDir, Runtime* rt);

  static float floorY(int floor) { return kBase + kStep * float(floor - kLowest); }
  // The floor whose band holds the body's height.
  static int floorAt(float bodyY);

  bool walkable(const Spot& s) const;
  // The walk from `from` to `to` as straight legs (the first point is `from`'s own cell); none when
  // no way leads there.
  std::optional<std::vector<Spot>> route(const Spot& from, const Spot& to) const;
  // The walking distance in metres from one place to every cell of the house (infinite where no way
  // leads), stairs counted by their length; `at` reads it for a place.
  struct Distances {
    std::vector<float> metres;
    std::vector<int> from;  // the node before on the way there, -1 at the start
  };
  Distances distancesFrom(const Spot& from) const;
  float at(const Distances& d, const Spot& s) const;
  // The walk to `to` from where `d` was measured, as `route` gives it.
  std::optional<std::vector<Spot>> routeAlong(const Distances& d, const Spot& to) const;
  // Walkable places whose centre lies between `nearest` and `farthest` metres of `xz` on `floor`,
  // nearest first.
  std::vector<Spot> around(int floor, Vec2 xz, float nearest, float farthest) const;

  // The places a flight of stairs from `floor` leads to on the floors above and below.
  std::vector<Spot> stairsFrom(int floor) const;

  static constexpr int kLowest = -2, kHighest = 3;

 private:
  static constexpr float kBase = 1.8f, kStep = 4.2f, kCell = 0.5f;
  static constexpr int kCols = 96, kRows = 72;
  struct Node {
    int floor, col, row;
  };
  int index(int floor, int col, int row) const { return ((floor - kLowest) * kRows + row) * kCols + col; }
  std::optional<Node> nodeAt(const Spot& s) const;
  Spot spotOf(int node) const;
  bool clear(int floor, int col, int row) const;
  bool straight(const Spot& a, const Spot& b) const;
  Distances search(const Spot& from, std::optional<Spot> to) const;

  std::vector<char> walkable_;  // by index(): a body can stand here
  struct Stair {
    int foot, head;  // nodes
    float length;
  };
  std::vector<Stair> stairs_;
};

}  // namespace dh::bot
