#pragma once
// The furniture the hand works on: drawer pieces (commodes, tables, cabinets, nightstands, chests),
// wardrobes, beds, armchairs and cushions, ottomans, floor cushions, the moving table and the rocking
// chairs; and the places inside them where things can be hidden.
#include "Build.h"

namespace dh::housegen {

// The world pose of a placement: floor, x/z and yaw.
struct Placement {
  int floor = 0;
  Vec2 at{0};
  float yaw = 0;
};
Placement readPlacement(const Json& j);
// A node for the placement under its floor.
Node& place(Build& build, const Placement& p, const std::string& name, float lift = 0);

void buildDrawers(Build& build);
void buildWardrobes(Build& build);
void buildBeds(Build& build);
void buildSeats(Build& build);
void buildMasa(Build& build);

}  // namespace dh::housegen
