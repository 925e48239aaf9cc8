#include "physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "physics/BulletMath.h"
#include "physics/CollisionGroups.h"
#include "physics/ContactTracker.h"
#include "physics/QueryCallbacks.h"

namespace dh::physics {

namespace {

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, built (and so
// resident) up front: 4.4 MB for a house where a few dozen pairs ever touch. Past the pools it
// allocates from the heap, so smaller pools only move the rare extra pair there.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration{smallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::uint64_t changes = 0;  // see WorldObject
};

namespace {

template <class T>
void erase(std::vector<std::unique_ptr<T>>& items, const T& item) {
  items.erase(std::remove_if(items.begin(), items.end(), [&](const auto& p) { return p.get() == &item; }), items.end());
}

// A kinematic object's way from where the last substep left it to where the engine has set it.
struct KinematicPath {
  btRigidBody* body;
  btTransform from;
  btTransform to;

  btTransform at(float t) const {
    return btTransform(from.getRotation().slerp(to.getRotation(), t), from.getOrigin().lerp(to.getOrigin(), t));
  }
};

// A still kinematic body: no velocity to give what touches it, and asleep.
void rest(btRigidBody& body) {
  if (body.getActivationState() == ISLAND_SLEEPING) return;
  const btVector3 zero(0, 0, 0);
  body.setLinearVelocity(zero);
  body.setAngularVelocity(zero);
  body.setInterpolationLinearVelocity(zero);
  body.setInterpolationAngularVelocity(zero);
  body.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace

PhysicsWorld::PhysicsWorld(const WorldSettings& settings)
    : settings_(settings), bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->world.setGravity(toBt(settings.gravity));
  // Static colliders never move on their own; those the engine moves get their bounds updated then.
  bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

Collider& PhysicsWorld::addCollider(void* owner, ColliderKind kind, const Shape& shape, const Pose& pose) {
  Collider& c =
      *colliders_.emplace_back(std::make_unique<Collider>(bullet_->world, bullet_->changes, owner, kind, shape, pose));
  if (kind == ColliderKind::Kinematic) kinematics_.push_back(btRigidBody::upcast(&c.object()));
  return c;
}

RigidBody& PhysicsWorld::addRigidBody(void* owner, const Shape& shape, float mass, const Pose& pose) {
  return *bodies_.emplace_back(
      std::make_unique<RigidBody>(bullet_->world, bullet_->changes, owner, shape, mass, pose, settings_.gravity));
}

Hinge& PhysicsWorld::addHinge(RigidBody& body, glm::vec3 pivot, glm::vec3 axis, const HingeSettings& settings) {
  return *hinges_.emplace_back(std::make_unique<Hinge>(bullet_->world, body, pivot, axis, settings));
}

CharacterMover& PhysicsWorld::addCharacter(void* owner, const CharacterSettings& settings, glm::vec3 centre) {
  CharacterMover& c = *characters_.emplace_back(
      std::make_unique<CharacterMover>(bullet_->world, bullet_->changes, owner, settings, centre));
  kinematics_.push_back(btRigidBody::upcast(&c.object()));
  return c;
}

void PhysicsWorld::remove(Collider& collider) {
  std::erase(kinematics_, btRigidBody::upcast(&collider.object()));
  erase(colliders_, collider);
}

void PhysicsWorld::remove(RigidBody& body) {
  hinges_.erase(std::remove_if(hinges_.begin(), hinges_.end(), [&](const auto& h) { return &h->body() == &body; }),
                hinges_.end());
  erase(bodies_, body);
}

void PhysicsWorld::remove(Hinge& hinge) { erase(hinges_, hinge); }

void PhysicsWorld::remove(CharacterMover& character) {
  std::erase(kinematics_, btRigidBody::upcast(&character.object()));
  erase(characters_, character);
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            const void* ignoredOwner) const {
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + glm::normalize(direction) * maxDistance);
  ClosestRay ray(from, to, kSolidGroups, ignoredOwner);
  bullet_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  return RayHit{ray.m_closestHitFraction * maxDistance, toGlm(ray.m_hitPointWorld),
                toGlm(ray.m_hitNormalWorld.normalized()), worldObjectOf(*ray.m_collisionObject).owner()};
}

void PhysicsWorld::step(float dt) {
  if (dt <= 0.0f) return;
  pending_ += dt;
  const int substeps = std::min(static_cast<int>(pending_ / settings_.fixedStep), settings_.maxSubsteps);
  pending_ = std::min(pending_ - substeps * settings_.fixedStep, settings_.fixedStep);

  // Kinematic objects the engine has not moved since the last substep sleep: Bullet then neither works
  // out their velocities nor their bounds. Those it has moved are kept awake until they stand still.
  std::vector<KinematicPath> paths;
  for (btRigidBody* body : kinematics_) {
    if (!body->isInWorld()) continue;
    if (body->getInterpolationWorldTransform() == body->getWorldTransform()) {
      rest(*body);
      continue;
    }
    body->forceActivationState(DISABLE_DEACTIVATION);
    paths.push_back({body, body->getInterpolationWorldTransform(), body->getWorldTransform()});
  }

  // With nothing moving and every body asleep a step would change nothing, and the house has hundreds
  // of colliders for Bullet to look through in one.
  const bool still = paths.empty() && std::none_of(bodies_.begin(), bodies_.end(),
                                                   [](const auto& b) { return b->enabled() && !b->isSleeping(); });
  if (substeps > 0 && !still) ++bullet_->changes;
  for (int i = 1; i <= substeps && !still; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(substeps);
    for (const auto& path : paths) path.body->setWorldTransform(path.at(t));
    for (auto& hinge : hinges_) hinge->prepareSubstep();
    bullet_->world.stepSimulation(settings_.fixedStep, 0);
  }
  gatherContacts();
}

void PhysicsWorld::gatherContacts() {
  contacts_->beginUpdate();
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    contacts_->touch(worldObjectOf(*manifold->getBody0()).owner(), worldObjectOf(*manifold->getBody1()).owner());
  }
  for (auto& character : characters_) {
    for (void* other : character->takeTouched()) contacts_->touch(character->owner(), other);
  }
  contacts_->endUpdate();
}

std::vector<ContactPair> PhysicsWorld::takeContactBegins() { return contacts_->takeBegins(); }

}  // namespace dh::physics
