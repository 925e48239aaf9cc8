/*
 * Wraps a dynamic Bullet body whose gravity is its own and can be switched off. The constructor
 * builds the body and hands it to attach, which adds it to the world and calls back onAddedToWorld
 * to set the gravity. Switching gravity on and applying an impulse both wake the body, since
 * Bullet does not move a sleeping one.
 */
#include "physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "physics/BulletMath.h"
#include "physics/BulletShape.h"
#include "physics/CollisionGroups.h"

namespace dh::physics {

RigidBody::RigidBody(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, const Shape& shape,
                     float mass, const Pose& pose, glm::vec3 gravity)
    : WorldObject(world, changes, owner, kDynamicGroup, shape.offset, buildBulletShape(shape)), gravity_(gravity) {
  btVector3 inertia(0, 0, 0);
  // A zero inertia would keep the body from ever turning.
  this->shape().calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &this->shape(), inertia);
  info.m_startWorldTransform = placement(pose);
  auto object = std::make_unique<btRigidBody>(info);
  // Each body keeps its own gravity; the world's must never overwrite it.
  object->setFlags(object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  attach(std::move(object));
}

btRigidBody& RigidBody::body() { return *btRigidBody::upcast(&object()); }
const btRigidBody& RigidBody::body() const { return *btRigidBody::upcast(&object()); }

void RigidBody::setGravityEnabled(bool on) {
  gravityEnabled_ = on;
  applyGravity();
  // A sleeping body would ignore the gravity it has just been given.
  if (on) body().activate(true);
}

void RigidBody::onAddedToWorld() { applyGravity(); }

void RigidBody::applyGravity() { body().setGravity(gravityEnabled_ ? toBt(gravity_) : btVector3(0, 0, 0)); }

bool RigidBody::isSleeping() const { return body().getActivationState() == ISLAND_SLEEPING; }

glm::vec3 RigidBody::linearVelocity() const { return toGlm(body().getLinearVelocity()); }

void RigidBody::applyImpulse(glm::vec3 impulse, glm::vec3 atPoint) {
  body().activate(true);
  // Bullet takes the point relative to the centre of mass, in world axes: a push along z, 1 m
  // along x from it, has the arm (1, 0, 0) and also spins the body.
  body().applyImpulse(toBt(impulse), toBt(atPoint) - body().getCenterOfMassPosition());
}

}  // namespace dh::physics
