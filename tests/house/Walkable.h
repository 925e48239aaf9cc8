#pragma once
// The spots of the house the player's body can walk to from where it stands, found with the body's own
// character mover against the house's colliders: a search over the floor drawings' cells, each step a
// walk of one cell toward a neighbour followed by a fall until the body stands again.
#include <vector>

#include "engine/core/Object.h"

namespace dh::housetest {

// Floor index of a body height, as the interaction controller's floor bands give it; 99 between bands.
int floorOfHeight(float y);

// Standing positions reached from `start` over the cells of the area from `origin` of `extent` cells.
std::vector<Vec3> walkableFrom(Object& body, Vec3 start, Vec2 origin, Vec2 extent);

}  // namespace dh::housetest
