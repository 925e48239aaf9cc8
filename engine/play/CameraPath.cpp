#include "engine/play/CameraPath.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include <glm/gtc/quaternion.hpp>

namespace dh {

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kLoopFraction = 0.3f;  // of the footprint's half-extent

struct FloorExtent {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
  float widest = -1;  // footprint area of the widest surface so far
  float surface = 0;  // the top of that surface
};

}  // namespace

std::vector<CameraView> benchmarkPath(const RenderFrame& frame, int frames) {
  std::map<int, FloorExtent> floors;
  auto take = [&](const MeshInstance& m, bool isStatic) {
    if (m.floor == kAnyFloor) return;
    FloorExtent& f = floors[m.floor];
    const glm::vec3 centre = m.worldCentre();
    const glm::vec3 half = m.worldHalfExtent();
    f.min = glm::min(f.min, glm::vec2(centre.x - half.x, centre.z - half.z));
    f.max = glm::max(f.max, glm::vec2(centre.x + half.x, centre.z + half.z));
    const float area = half.x * half.z;
    if (isStatic && area > f.widest) {
      f.widest = area;
      f.surface = centre.y + half.y;
    }
  };
  for (const MeshInstance& m : frame.meshes) take(m, false);
  if (frame.statics)
    for (const MeshInstance& m : *frame.statics) take(m, true);
  // The top band is the roof: nothing to walk on up there.
  if (!floors.empty()) floors.erase(std::prev(floors.end()));
  std::vector<CameraView> path;
  if (floors.empty() || frames <= 0) return path;
  const int perFloor = std::max(1, frames / static_cast<int>(floors.size()));
  for (const auto& [floor, f] : floors) {
    const glm::vec2 centre = (f.min + f.max) * 0.5f;
    const glm::vec2 radius = (f.max - f.min) * 0.5f * kLoopFraction;
    const int count = &f == &floors.rbegin()->second ? frames - static_cast<int>(path.size()) : perFloor;
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      CameraView v;
      v.position = {centre.x + radius.x * std::cos(a), f.surface + kEyeHeight, centre.y + radius.y * std::sin(a)};
      const glm::vec3 ahead(-radius.x * std::sin(a), 0, radius.y * std::cos(a));
      // Yaw about +y so that +z turns to the heading (left-handed: x right, z forward).
      const float yaw = glm::length(ahead) > 0 ? std::atan2(ahead.x, ahead.z) : 0.0f;
      v.rotation = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
      v.floor = floor;
      path.push_back(v);
    }
  }
  return path;
}

}  // namespace dh
