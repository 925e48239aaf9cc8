#pragma once
// Everything the player takes or that turns up in the house: documents, money bags, keys, potions,
// flashlights, buckets and the bin with its lid; each table entry lies in a drawer, a wardrobe, behind a
// cushion, on a piece of furniture or in the open.
#include "Build.h"

namespace dh::housegen {

// Where a spot of the plan lies: {"in": CONTAINER, "offset": [x,y,z]} or {"floor": F, "at": [x,y,z]}
// (y above that floor). Returns the parent and sets `local`.
Node& spotParent(Build& build, const Json& spot, Vec3& local);
void buildItems(Build& build);

}  // namespace dh::housegen
