#pragma once
// The benchmark's fixed walk through the house: a loop at eye height through every floor that has
// geometry, lowest first, looking the way it goes.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace dh {

// `frames` views shared evenly among the floors of the frame's meshes (those on no floor are ignored),
// all but the highest, which is the roof. Each floor's loop is an ellipse over the middle of its
// footprint, 1.7 m above its widest static surface. Empty when there is no floor under a roof.
std::vector<CameraView> benchmarkPath(const RenderFrame& frame, int frames);

}  // namespace dh
