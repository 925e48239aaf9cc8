#pragma once
// The decoration that makes the rooms read as rooms of an old house: composed pieces from the decor
// catalogue (chairs, tables, bookcases, rugs, pictures, lamps ...), set out in each room of the decor
// plan against its walls, on its floor or under its ceiling, clear of every doorway, stair mouth and
// piece of furniture the game works with. Only standing pieces collide; nothing carries a light.
#include "Build.h"

namespace dh::housegen {

// Call after everything the game interacts with is built: decoration keeps its distance from it.
void buildDecor(Build& build);

}  // namespace dh::housegen
