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

// Whether a light of this position and range can reach anything in the box: each draw is lit only by
// the lights that reach it, since every light costs every pixel it is applied to.
bool lightReachesBox(glm::vec3 position, float range, glm::vec3 boxMin, glm::vec3 boxMax);

// Whether a spot light's cone (its apex, unit direction and half-angle in radians) can reach any point
// of the sphere: a torch's narrow beam leaves most of a room's draws unlit by it.
bool coneReachesSphere(glm::vec3 apex, glm::vec3 direction, float halfAngle, glm::vec3 centre, float radius);

}  // namespace dh
