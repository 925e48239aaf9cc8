/*
 * Holds one Bullet object and its shape, and converts between its transform and the owner's pose.
 * A derived class builds the object from shape() and passes it to attach; until then object_ is
 * null and the pose calls must not be used. Adding, moving or removing the object bumps the shared
 * change counter.
 */
#include "physics/WorldObject.h"

#include <btBulletDynamicsCommon.h>

#include "physics/BulletMath.h"
#include "physics/CollisionGroups.h"

namespace dh::physics {

WorldObject::WorldObject(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, int group,
                         glm::vec3 offset, std::unique_ptr<btCollisionShape> shape)
    : world_(world), changes_(changes), owner_(owner), group_(group), offset_(offset), shape_(std::move(shape)) {}

WorldObject::~WorldObject() {
  // A disabled object has already left the world.
  if (object_ && enabled_) world_.removeCollisionObject(object_.get());
  changed();
}

void WorldObject::attach(std::unique_ptr<btCollisionObject> object) {
  object_ = std::move(object);
  object_->setUserPointer(this);
  addToWorld();
}

void WorldObject::addToWorld() {
  changed();
  if (auto* body = btRigidBody::upcast(object_.get())) {
    world_.addRigidBody(body, group_, broadphaseMask(group_));
  } else {
    world_.addCollisionObject(object_.get(), group_, broadphaseMask(group_));
  }
  onAddedToWorld();
}

void WorldObject::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    addToWorld();
  } else {
    world_.removeCollisionObject(object_.get());
    changed();
  }
}

Pose WorldObject::pose() const {
  btTransform t = object_->getWorldTransform();
  // The offset turns with the object: with offset (0, 1, 0) and a quarter turn about z, an object
  // at (1, 0, 0) puts the owner at (2, 0, 0).
  t.setOrigin(t.getOrigin() - t.getBasis() * toBt(offset_));
  return toPose(t);
}

btTransform WorldObject::placement(const Pose& pose) const {
  btTransform t = toBt(pose);
  t.setOrigin(t.getOrigin() + t.getBasis() * toBt(offset_));
  return t;
}

void WorldObject::setPose(const Pose& pose) {
  const btTransform t = placement(pose);
  object_->setWorldTransform(t);
  changed();
  // A kinematic body keeps its old interpolation transform; PhysicsWorld::step reads the gap as
  // the path to move it along.
  if (auto* body = btRigidBody::upcast(object_.get()); body && !body->isStaticOrKinematicObject()) {
    body->setInterpolationWorldTransform(t);
    body->activate(true);
  }
  // Queries between steps must see the object where it now is.
  if (enabled_) world_.updateSingleAabb(object_.get());
}

WorldObject& worldObjectOf(const btCollisionObject& object) {
  return *static_cast<WorldObject*>(object.getUserPointer());
}

}  // namespace dh::physics
