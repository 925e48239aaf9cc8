#pragma once
// The house's shell: each floor's slab, walls and ceiling from its drawing, the stairwell that links
// the floors, and the floor lights.
#include "Build.h"
#include "Grid.h"

namespace dh::housegen {

void buildStructure(Build& build);

}  // namespace dh::housegen
