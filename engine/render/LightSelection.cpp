/*
 * Narrows lights down on the CPU by geometry alone. selectLights filters and ranks the whole
 * frame's lights, while the other two functions are independent yes-or-no tests of one light
 * against a box or a sphere; nothing is kept between calls.
 */
#include "engine/render/LightSelection.h"

#include <algorithm>
#include <cmath>

namespace dh {

std::vector<int> selectLights(const RenderFrame& frame, const Frustum& view, int maxLights) {
  struct Candidate {
    int index;
    float reachBeyondCamera;  // distance to the camera minus the range: negative when it reaches the camera
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i < static_cast<int>(frame.lights.size()); ++i) {
    const Light& light = frame.lights[static_cast<std::size_t>(i)];
    const float brightest = glm::max(light.color.r, glm::max(light.color.g, light.color.b));
    if (light.range <= 0 || light.intensity <= 0 || brightest <= 0) continue;
    if (!floorLit(light.floor, frame.camera.floor)) continue;
    if (!view.intersectsSphere(light.position, light.range)) continue;
    // A light 10 away with range 12 scores -2 and beats one 3 away with range 4, which scores -1.
    candidates.push_back({i, glm::distance(light.position, frame.camera.position) - light.range});
  }
  // A negative maxLights becomes 0 before the cast, which would otherwise turn it into a huge
  // count.
  const std::size_t kept = std::min(candidates.size(), static_cast<std::size_t>(std::max(maxLights, 0)));
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(),
                    [](const Candidate& a, const Candidate& b) {
                      // Equal scores fall back to the index, since partial_sort is not stable and
                      // ties could come out in either order.
                      return a.reachBeyondCamera != b.reachBeyondCamera ? a.reachBeyondCamera < b.reachBeyondCamera
                                                                        : a.index < b.index;
                    });
  std::vector<int> chosen;
  for (std::size_t i = 0; i < kept; ++i) chosen.push_back(candidates[i].index);
  return chosen;
}

bool lightReachesBox(glm::vec3 position, float range, glm::vec3 boxMin, glm::vec3 boxMax) {
  const glm::vec3 nearest = glm::clamp(position, boxMin, boxMax);
  return glm::distance(nearest, position) < range;
}

bool coneReachesSphere(glm::vec3 apex, glm::vec3 direction, float halfAngle, glm::vec3 centre, float radius) {
  const glm::vec3 toCentre = centre - apex;
  const float distance = glm::length(toCentre);
  // Also keeps the divisions below from a zero distance and asin's argument below 1.
  if (distance <= radius) return true;
  const float offAxis = std::acos(std::clamp(glm::dot(toCentre, direction) / distance, -1.0f, 1.0f));
  // The asin is the sphere's angular radius seen from the apex: radius 1 at distance 2 covers 30
  // degrees, so a centre 40 degrees off the axis has its edge at 10.
  return offAxis - std::asin(radius / distance) < halfAngle;
}

}  // namespace dh
