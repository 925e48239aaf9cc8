#pragma once

#include <glm/vec3.hpp>

namespace dh::physics {

enum class ShapeType { Box, Sphere, Capsule, Cylinder };

// A collision shape in its owner's frame, centred at `offset` from the owner's origin.
// Capsules and cylinders stand along the owner's y axis; their height is the total one, caps included.
struct Shape {
  ShapeType type = ShapeType::Box;
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule, cylinder
  float height = 1.0f;          // capsule, cylinder
  glm::vec3 offset{0.0f};

  static Shape box(glm::vec3 halfExtents, glm::vec3 offset = glm::vec3(0.0f));
  static Shape sphere(float radius, glm::vec3 offset = glm::vec3(0.0f));
  static Shape capsule(float radius, float height, glm::vec3 offset = glm::vec3(0.0f));
  static Shape cylinder(float radius, float height, glm::vec3 offset = glm::vec3(0.0f));
};

}  // namespace dh::physics
