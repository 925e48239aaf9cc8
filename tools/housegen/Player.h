#pragma once
// The player's body and its camera rig, the hand flashlight, and the menu's camera.
#include "Build.h"

namespace dh::housegen {

void buildPlayer(Build& build);

}  // namespace dh::housegen
