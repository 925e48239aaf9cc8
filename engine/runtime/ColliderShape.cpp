/*
 * Scales a collider's size and centre, then builds the matching physics shape or throws.
 */
#include "engine/runtime/ColliderShape.h"

#include <algorithm>
#include <stdexcept>

namespace dh {

physics::Shape colliderShape(const ColliderDesc& desc, Vec3 scale) {
  // A mirroring (negative) scale must not give negative extents, though the offset keeps its sign.
  const Vec3 size = glm::abs(desc.size * scale);
  const Vec3 offset = desc.center * scale;
  const float across = std::max(size.x, size.z) / 2;
  switch (desc.shape) {
    case Shape::Box: return physics::Shape::box(size / 2.0f, offset);
    case Shape::Sphere: return physics::Shape::sphere(std::max({size.x, size.y, size.z}) / 2, offset);
    // A capsule is at least as tall as its diameter: size (1, 0.5, 1) gets height 1.
    case Shape::Capsule: return physics::Shape::capsule(across, std::max(size.y, 2 * across), offset);
    case Shape::Cylinder: return physics::Shape::cylinder(across, size.y, offset);
    case Shape::Cone:
    case Shape::Plane: break;
  }
  throw std::runtime_error("a collider is a box, a sphere, a capsule or a cylinder");
}

}  // namespace dh
