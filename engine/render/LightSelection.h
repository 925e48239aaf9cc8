#pragma once
// Which of the frame's lights are used when only a few can be.
#include <vector>

#include "engine/render/CameraMath.h"
#include "engine/render/RenderFrame.h"

namespace dh {

// Up to `maxLights` lights that can reach what the camera sees, on the camera's floor, the ones that
// reach furthest past the camera first (a light the camera stands in, like the flashlight, comes
// before one far away). Returns indices into frame.lights.
std::vector<int> selectLights(const RenderFrame& frame, const Frustum& view, int maxLights);

}  // namespace dh
