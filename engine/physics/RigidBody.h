#pragma once

#include "physics/Shape.h"
#include "physics/WorldObject.h"

class btRigidBody;

namespace dh::physics {

// A dynamic body moved by the simulation; read pose() back after every step.
class RigidBody : public WorldObject {
 public:
  RigidBody(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, const Shape& shape, float mass,
            const Pose& pose, glm::vec3 gravity);

  // The gravity switch: off, the body floats (keeping whatever velocity it had); on, it falls, even if it
  // had gone to sleep meanwhile.
  void setGravityEnabled(bool on);
  bool gravityEnabled() const { return gravityEnabled_; }

  bool isSleeping() const;
  glm::vec3 linearVelocity() const;
  void applyImpulse(glm::vec3 impulse, glm::vec3 atPoint);

  btRigidBody& body();
  const btRigidBody& body() const;

 private:
  void onAddedToWorld() override;
  void applyGravity();

  glm::vec3 gravity_;
  bool gravityEnabled_ = true;
};

}  // namespace dh::physics
