#pragma once
// What scripts touch of the physics world.
#include <string>

#include "platform/Math.h"

namespace dh {

class SceneObject;

// The first thing a ray met.
struct RayHit {
  float distance = 0;
  SceneObject* object = nullptr;
};

// A capsule moved by explicit displacements, resolved at once against the world (slides along walls,
// climbs steps). velocity() and isGrounded() describe the last move.
class CharacterMover {
 public:
  virtual ~CharacterMover() = default;
  virtual void move(Vec3 displacement) = 0;
  virtual bool isGrounded() const = 0;
  virtual Vec3 velocity() const = 0;
};

class RigidBody {
 public:
  virtual ~RigidBody() = default;
  virtual bool useGravity() const = 0;
  virtual void setUseGravity(bool on) = 0;
};

class HingeJoint {
 public:
  virtual ~HingeJoint() = default;
  virtual bool useSpring() const = 0;
  virtual void setUseSpring(bool on) = 0;
};

}  // namespace dh
