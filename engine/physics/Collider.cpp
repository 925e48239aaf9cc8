#include "physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "physics/BulletShape.h"
#include "physics/CollisionGroups.h"

namespace dh::physics {

namespace {

int groupOf(ColliderKind kind) {
  switch (kind) {
    case ColliderKind::Static: return kStaticGroup;
    case ColliderKind::Kinematic: return kKinematicGroup;
    case ColliderKind::Trigger: return kTriggerGroup;
  }
  return kStaticGroup;
}

}  // namespace

Collider::Collider(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, ColliderKind kind,
                   const Shape& shape, const Pose& pose)
    : WorldObject(world, changes, owner, groupOf(kind), shape.offset, buildBulletShape(shape)), kind_(kind) {
  std::unique_ptr<btCollisionObject> object;
  if (kind == ColliderKind::Kinematic) {
    // A kinematic body, so that dynamic bodies it sweeps into get its velocity, not just a shove.
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, &this->shape());
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
    object = std::move(body);
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&this->shape());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (kind == ColliderKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Asleep, Bullet leaves its bounds alone each step; setPose updates them when the engine moves it.
    object->setActivationState(ISLAND_SLEEPING);
  }
  const btTransform t = placement(pose);
  object->setWorldTransform(t);
  if (auto* body = btRigidBody::upcast(object.get())) body->setInterpolationWorldTransform(t);
  attach(std::move(object));
}

}  // namespace dh::physics
