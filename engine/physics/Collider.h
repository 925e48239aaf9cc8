#pragma once

#include "physics/Shape.h"
#include "physics/WorldObject.h"

namespace dh::physics {

enum class ColliderKind {
  Static,     // never moves
  Kinematic,  // moved by the engine every frame (animated drawers, doors, cushions, monsters); pushes bodies
  Trigger,    // reports overlaps, never blocks and is never hit by rays
};

class Collider : public WorldObject {
 public:
  Collider(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, ColliderKind kind, const Shape& shape,
           const Pose& pose);
  ColliderKind kind() const { return kind_; }

 private:
  ColliderKind kind_;
};

}  // namespace dh::physics
