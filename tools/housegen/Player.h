#pragma once
// The player's body and its camera rig, the hand flashlight, and the menu's camera with its figure.
#include "Build.h"

namespace dh::housegen {

void buildPlayer(Build& build);
// After the floors: the figure stands on one.
void buildMenuFigure(Build& build);

}  // namespace dh::housegen
