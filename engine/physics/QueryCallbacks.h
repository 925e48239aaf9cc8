#pragma once

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "physics/WorldObject.h"

namespace dh::physics {

// Bullet's callbacks also require the query to be in the object's broadphase mask; ours pick objects by
// their group alone, since the broadphase masks only say which pairs Bullet's own narrowphase handles.
inline bool picks(const btBroadphaseProxy& proxy, int mask, const btCollisionObject* skipped) {
  return (proxy.m_collisionFilterGroup & mask) != 0 && proxy.m_clientObject != skipped;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, int mask, const void* ignoredOwner)
      : ClosestRayResultCallback(from, to), ignoredOwner(ignoredOwner) {
    m_collisionFilterMask = mask;
    // Bullet's default ray against a convex shape stops millimetres short of curved faces; GJK's is exact.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!picks(*proxy, m_collisionFilterMask, nullptr)) return false;
    return !ignoredOwner ||
           worldObjectOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)).owner() != ignoredOwner;
  }
  const void* ignoredOwner;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, int mask, const btCollisionObject* self)
      : ClosestConvexResultCallback(from, to), self(self) {
    m_collisionFilterMask = mask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return picks(*proxy, m_collisionFilterMask, self); }
  const btCollisionObject* self;
};

// Every object within `reach` of `self`, with the normal pointing from it toward self and the distance
// (negative when they overlap).
struct Contacts : btCollisionWorld::ContactResultCallback {
  struct Contact {
    const btCollisionObject* other;
    btVector3 normal;
    float distance;
  };

  Contacts(const btCollisionObject* self, int mask, float reach) : self(self) {
    m_collisionFilterMask = mask;
    m_closestDistanceThreshold = reach;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return picks(*proxy, m_collisionFilterMask, self); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const bool selfIsA = a->getCollisionObject() == self;
    const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
    found.push_back({other, selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB, point.getDistance()});
    return 0;
  }

  const btCollisionObject* self;
  std::vector<Contact> found;
};

}  // namespace dh::physics
