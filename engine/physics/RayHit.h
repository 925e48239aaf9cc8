#pragma once

#include <glm/vec3.hpp>

namespace dh::physics {

struct RayHit {
  float distance = 0.0f;  // along the ray, in metres
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  void* owner = nullptr;
};

}  // namespace dh::physics
