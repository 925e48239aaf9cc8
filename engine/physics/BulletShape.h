#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "physics/Shape.h"

namespace dh::physics {

// The Bullet shape for a Shape, its offset left out (the object's transform carries it).
std::unique_ptr<btConvexShape> buildBulletShape(const Shape& shape);

}  // namespace dh::physics
