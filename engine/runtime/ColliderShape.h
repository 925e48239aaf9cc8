#pragma once
// The physics shape for a scene file's collider description on an object of a given world scale.
#include "engine/core/Components.h"
#include "physics/Shape.h"

namespace dh {

// `size` is the full extent (box edges; sphere: diameter; capsule and cylinder: diameter x and z,
// height y) and `center` the offset in the object's frame, both scaled by the object's scale.
// Throws std::runtime_error for a shape a collider cannot have (cone, plane).
physics::Shape colliderShape(const ColliderDesc& desc, Vec3 scale);

}  // namespace dh
