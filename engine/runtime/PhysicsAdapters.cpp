/*
 * Keeps scene objects and their physics counterparts at the same pose by remembering the pose last
 * exchanged. An object that no longer matches it was moved from outside, and its new pose is
 * pushed into the physics before the next move or step.
 */
#include "engine/runtime/PhysicsAdapters.h"

namespace dh {

ObjectMover::ObjectMover(Object& object, physics::CharacterMover& mover, const Engine& engine)
    : object_(object), mover_(mover), engine_(engine), placed_(object.position()) {}

void ObjectMover::sync() {
  mover_.setEnabled(object_.activeInHierarchy());
  const Vec3 now = object_.position();
  if (now != placed_) {
    mover_.setPosition(now);
    placed_ = now;
  }
}

void ObjectMover::move(Vec3 displacement) {
  sync();
  mover_.move(displacement, engine_.deltaTime());
  object_.setPosition(mover_.position());
  // Read back from the object, not copied from the mover: sync() compares exactly, so any rounding
  // in setPosition would otherwise look like a teleport.
  placed_ = object_.position();
}

ObjectBody::ObjectBody(Object& object, physics::RigidBody& body)
    : object_(object), body_(body), placedPosition_(object.position()), placedRotation_(object.rotation()) {}

void ObjectBody::sync() {
  body_.setEnabled(object_.activeInHierarchy());
  if (object_.position() == placedPosition_ && object_.rotation() == placedRotation_) return;
  placedPosition_ = object_.position();
  placedRotation_ = object_.rotation();
  body_.setPose({placedPosition_, placedRotation_});
}

void ObjectBody::writeBack() {
  // A disabled body leaves its object where it is.
  if (!body_.enabled()) return;
  const physics::Pose pose = body_.pose();
  object_.setPosition(pose.position);
  object_.setRotation(pose.rotation);
  placedPosition_ = object_.position();
  placedRotation_ = object_.rotation();
}

}  // namespace dh
