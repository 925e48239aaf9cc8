#pragma once
// The chasers on their home spots with their scare lights, the apparitions with the sword and the two
// rocking chairs, the contact scares, the exit door and the swinging doors.
#include "Build.h"

namespace dh::housegen {

void buildThreats(Build& build);
// A standing figure (body, head, eyes) of `height`, its centre at `at` under `parent`.
Node& figure(Build& b, Node& parent, const std::string& name, Vec3 at, const std::string& look, float height);

}  // namespace dh::housegen
