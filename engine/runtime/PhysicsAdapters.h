#pragma once
// What scripts hold of an object's physics (Ref<CharacterMover>, Ref<RigidBody>, Ref<HingeJoint>): each
// keeps its object and the physics world's counterpart in step, in both directions.
#include "engine/core/Object.h"
#include "physics/CharacterMover.h"
#include "physics/Hinge.h"
#include "physics/RigidBody.h"
#include "platform/Engine.h"
#include "platform/Physics.h"

namespace dh {

// The object's position is the capsule's centre. A move is resolved at once and the object follows it;
// a script or the runner that sets the object's position teleports the capsule there.
class ObjectMover final : public CharacterMover {
 public:
  ObjectMover(Object& object, physics::CharacterMover& mover, const Engine& engine);

  void move(Vec3 displacement) override;
  bool isGrounded() const override { return mover_.isGrounded(); }
  Vec3 velocity() const override { return mover_.velocity(); }

  // Takes the object's shown state and any position set on it since the capsule last placed it.
  void sync();
  Object& object() const { return object_; }
  physics::CharacterMover& mover() const { return mover_; }

 private:
  Object& object_;
  physics::CharacterMover& mover_;
  const Engine& engine_;
  Vec3 placed_;  // the object's position as the capsule last left it
};

// A dynamic body: the object follows the simulation; a pose set on the object teleports the body.
class ObjectBody final : public RigidBody {
 public:
  ObjectBody(Object& object, physics::RigidBody& body);

  bool useGravity() const override { return body_.gravityEnabled(); }
  void setUseGravity(bool on) override { body_.setGravityEnabled(on); }

  // Before a step: the object's shown state, and any pose set on it since the last step.
  void sync();
  // After a step: the object takes the body's pose.
  void writeBack();
  physics::RigidBody& body() const { return body_; }

 private:
  Object& object_;
  physics::RigidBody& body_;
  Vec3 placedPosition_;
  Quat placedRotation_;
};

class ObjectHinge final : public HingeJoint {
 public:
  explicit ObjectHinge(physics::Hinge& hinge) : hinge_(hinge) {}
  bool useSpring() const override { return hinge_.springEnabled(); }
  void setUseSpring(bool on) override { hinge_.setSpringEnabled(on); }

 private:
  physics::Hinge& hinge_;
};

}  // namespace dh
