#pragma once
// Each room's own surfaces, chosen by what the room is for: the decoration plan names a room's set
// (bedroom, kitchen, cellar, ...) and the shell plan's "surfaces" give that set a wall look and a floor
// look, laid as planes just off the shell's walls (not across its doorways) and over its
// floor. Seen only: the shell's walls and slabs still collide.
#include "Build.h"

namespace dh::housegen {

void buildSurfaces(Build& b);

}  // namespace dh::housegen
