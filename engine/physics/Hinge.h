#pragma once

#include <memory>

#include <glm/vec3.hpp>

class btDiscreteDynamicsWorld;
class btHingeConstraint;

namespace dh::physics {

class RigidBody;

struct HingeSettings {
  // The swing allowed either side of the rest angle (the angle at creation); a range of 360° or more is free.
  float lowerLimitDegrees = -180.0f;
  float upperLimitDegrees = 180.0f;
  // With the spring on, the door is driven back at -springRate × angle (per second), so it settles in
  // about 4 / springRate seconds.
  float springRate = 2.5f;
  float springMaxImpulse = 5.0f;  // N·m·s per substep
  // With the spring off, a weak brake: the door swings freely but comes to rest.
  float frictionImpulse = 0.02f;  // N·m·s per substep
};

// A dynamic body hinged to the world about a fixed axis, with a spring switch.
class Hinge {
 public:
  Hinge(btDiscreteDynamicsWorld& world, RigidBody& body, glm::vec3 pivot, glm::vec3 axis,
        const HingeSettings& settings);
  ~Hinge();
  Hinge(const Hinge&) = delete;
  Hinge& operator=(const Hinge&) = delete;

  void setSpringEnabled(bool on);
  bool springEnabled() const { return springEnabled_; }
  // The turn from the rest angle, about the hinge axis.
  float angleDegrees() const;
  RigidBody& body() const { return body_; }

  // Before a substep: leaves the world while its body is disabled, and sets the motor (the spring toward
  // rest, or the brake).
  void prepareSubstep();

 private:
  void setAttached(bool on);

  btDiscreteDynamicsWorld& world_;
  RigidBody& body_;
  HingeSettings settings_;
  bool springEnabled_ = false;
  bool attached_ = false;
  std::unique_ptr<btHingeConstraint> constraint_;
};

}  // namespace dh::physics
