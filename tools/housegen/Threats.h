#pragma once
// The chasers on their home spots with their scare lights, the apparitions with the sword and the two
// rocking chairs, the contact scares, the exit door and the swinging doors.
#include "Build.h"

namespace dh::housegen {

void buildThreats(Build& build);

}  // namespace dh::housegen
