#include "physics/Shape.h"

#include <algorithm>

#include "physics/BulletMath.h"
#include "physics/BulletShape.h"

namespace dh::physics {

Shape Shape::box(glm::vec3 halfExtents, glm::vec3 offset) { return {ShapeType::Box, halfExtents, 0.0f, 0.0f, offset}; }

Shape Shape::sphere(float radius, glm::vec3 offset) {
  return {ShapeType::Sphere, glm::vec3(radius), radius, 2.0f * radius, offset};
}

Shape Shape::capsule(float radius, float height, glm::vec3 offset) {
  return {ShapeType::Capsule, glm::vec3(radius, height / 2.0f, radius), radius, height, offset};
}

Shape Shape::cylinder(float radius, float height, glm::vec3 offset) {
  return {ShapeType::Cylinder, glm::vec3(radius, height / 2.0f, radius), radius, height, offset};
}

namespace {

// Boxes and cylinders keep their margin inside their extents; a thin door or shelf needs a thinner one
// than Bullet's 4 cm default, or its inner shape would turn inside out.
template <class ShapeT>
std::unique_ptr<btConvexShape> withFittingMargin(glm::vec3 halfExtents) {
  const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  auto shape = std::make_unique<ShapeT>(toBt(halfExtents));
  shape->setMargin(std::min(shape->getMargin(), 0.5f * smallest));
  return shape;
}

}  // namespace

std::unique_ptr<btConvexShape> buildBulletShape(const Shape& shape) {
  switch (shape.type) {
    case ShapeType::Box: return withFittingMargin<btBoxShape>(shape.halfExtents);
    case ShapeType::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ShapeType::Capsule:
      return std::make_unique<btCapsuleShape>(shape.radius, std::max(0.0f, shape.height - 2.0f * shape.radius));
    case ShapeType::Cylinder:
      return withFittingMargin<btCylinderShape>(glm::vec3(shape.radius, shape.height / 2.0f, shape.radius));
  }
  return nullptr;
}

}  // namespace dh::physics
