#pragma once
// A humanoid body under a figure's object, from a kind of the figures plan: legs, a bent spine with a
// chest and a head with glowing eyes and a mouth, long arms ending in claws. Its joints carry the names
// the engine's figure poses turn ("Spine", "Neck", "ShoulderL", ...); the object stands 1 m above its
// floor, so the feet reach down to y = -1.
#include "Build.h"

namespace dh::housegen {

void buildFigure(Build& b, Node& figure, const Json& kind);
// The kind of the figures plan that chaser group `group` (1..6) wears, and the apparitions' kind.
const Json& groupFigure(const Build& b, int group);
const Json& ghostFigure(const Build& b);

}  // namespace dh::housegen
