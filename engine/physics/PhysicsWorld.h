#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "physics/CharacterMover.h"
#include "physics/Collider.h"
#include "physics/ContactPair.h"
#include "physics/ContactTracker.h"
#include "physics/Hinge.h"
#include "physics/Pose.h"
#include "physics/RayHit.h"
#include "physics/RigidBody.h"
#include "physics/Shape.h"

class btRigidBody;

namespace dh::physics {

struct WorldSettings {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  float fixedStep = 1.0f / 120.0f;
  int maxSubsteps = 8;  // a longer frame drops the rest rather than falling ever further behind
};

// The game's physics: colliders, rigid bodies, hinges and character movers, each attached to an owner
// (an opaque pointer to the engine's scene object) that comes back in ray hits and contacts.
// The world owns everything it hands out; references stay valid until removed or the world goes.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(const WorldSettings& settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Collider& addCollider(void* owner, ColliderKind kind, const Shape& shape, const Pose& pose);
  RigidBody& addRigidBody(void* owner, const Shape& shape, float mass, const Pose& pose);
  // Hinges `body` to the world about `axis` through `pivot` (world space, at the body's current pose).
  Hinge& addHinge(RigidBody& body, glm::vec3 pivot, glm::vec3 axis, const HingeSettings& settings = {});
  CharacterMover& addCharacter(void* owner, const CharacterSettings& settings, glm::vec3 centre);

  void remove(Collider& collider);
  void remove(RigidBody& body);  // and its hinges
  void remove(Hinge& hinge);
  void remove(CharacterMover& character);

  // The closest non-trigger hit along a unit direction within maxDistance, skipping ignoredOwner's objects.
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                const void* ignoredOwner = nullptr) const;

  // Advances rigid bodies and hinges in fixed substeps (none for dt 0), moving kinematic colliders
  // smoothly to where they were last set, then gathers the contacts.
  void step(float dt);

  // Pairs of owners that began touching since the last call: the character movers with whatever they
  // touch, rigid bodies with anything.
  std::vector<ContactPair> takeContactBegins();

 private:
  struct Bullet;
  void gatherContacts();

  WorldSettings settings_;
  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<Collider>> colliders_;
  std::vector<std::unique_ptr<RigidBody>> bodies_;
  std::vector<std::unique_ptr<Hinge>> hinges_;
  std::vector<std::unique_ptr<CharacterMover>> characters_;
  std::vector<btRigidBody*> kinematics_;  // what the engine moves: kinematic colliders and the characters
  std::unique_ptr<ContactTracker> contacts_;
  float pending_ = 0.0f;
};

}  // namespace dh::physics
