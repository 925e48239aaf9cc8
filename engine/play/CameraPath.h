#pragma once
// The benchmark's fixed walk through the house: a loop at eye height through every floor that has
// geometry, lowest first, looking the way it goes.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace dh {

// The benchmark walks the path in this many frames, drawing blocks of kBenchmarkBlock lit and then the
// same block flat, the logic stepping kBenchmarkStep seconds a frame.
constexpr int kBenchmarkFrames = 600;
constexpr int kBenchmarkBlock = 60;
constexpr float kBenchmarkStep = 1.0f / 60.0f;

// `frames` views shared evenly among the floors of the frame's meshes (those on no floor are ignored),
// all but the highest, which is the roof. Each floor's loop is an ellipse over the middle of its
// footprint, 1.7 m above its widest static surface. Empty when there is no floor under a roof.
std::vector<CameraView> benchmarkPath(const RenderFrame& frame, int frames);

}  // namespace dh
