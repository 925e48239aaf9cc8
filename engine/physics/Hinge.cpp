/*
 * Hinges a body to the world with one Bullet constraint, whose motor acts as a spring or a brake.
 * The motor is set again before each substep, since the spring's speed follows the current angle.
 * The same call takes the constraint out while the body is disabled.
 */
#include "physics/Hinge.h"

#include <btBulletDynamicsCommon.h>
#include <glm/trigonometric.hpp>

#include "physics/BulletMath.h"
#include "physics/RigidBody.h"

namespace dh::physics {

Hinge::Hinge(btDiscreteDynamicsWorld& world, RigidBody& body, glm::vec3 pivot, glm::vec3 axis,
             const HingeSettings& settings)
    : world_(world), body_(body), settings_(settings) {
  btRigidBody& rb = body.body();
  const btTransform toLocal = rb.getWorldTransform().inverse();
  const btVector3 localPivot = toLocal * toBt(pivot);
  const btVector3 localAxis = (toLocal.getBasis() * toBt(axis)).normalized();
  constraint_ = std::make_unique<btHingeConstraint>(rb, localPivot, localAxis);
  // The default -180 to 180 spans 360 and sets no limit; -90 to 0 spans 90 and does.
  if (settings.upperLimitDegrees - settings.lowerLimitDegrees < 360.0f) {
    constraint_->setLimit(glm::radians(settings.lowerLimitDegrees), glm::radians(settings.upperLimitDegrees));
  }
  // A hinged door must not fall asleep half-way while its spring pulls it back.
  rb.setSleepingThresholds(0.05f, 0.05f);
  prepareSubstep();
}

// The world holds a raw pointer to the constraint, so it must leave before it is freed.
Hinge::~Hinge() { setAttached(false); }

void Hinge::setAttached(bool on) {
  if (on == attached_) return;
  attached_ = on;
  if (on) {
    world_.addConstraint(constraint_.get(), true);
  } else {
    world_.removeConstraint(constraint_.get());
  }
}

void Hinge::setSpringEnabled(bool on) {
  springEnabled_ = on;
  body_.body().activate(true);
}

float Hinge::angleDegrees() const { return glm::degrees(constraint_->getHingeAngle()); }

void Hinge::prepareSubstep() {
  setAttached(body_.enabled());
  if (springEnabled_) {
    // At 0.5 rad and rate 2.5 the target is -1.25 rad/s, fading to zero at rest.
    constraint_->enableAngularMotor(true, -settings_.springRate * constraint_->getHingeAngle(),
                                    settings_.springMaxImpulse);
  } else {
    constraint_->enableAngularMotor(true, 0.0f, settings_.frictionImpulse);
  }
}

}  // namespace dh::physics
