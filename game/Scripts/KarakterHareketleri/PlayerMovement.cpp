/*
 * Moves the player's body along its own right and forward axes by the joystick's input, and
 * applies the fall as a separate move. Hiding the joystick object skips the walking but not the
 * fall. The mover is fetched in start(), which has to come before the first update().
 */
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"

namespace dh {

const ScriptType& PlayerMovement::type() {
  static const ScriptType t = ScriptTypeBuilder<PlayerMovement>("PlayerMovement")
                                  .field("FootStep", &PlayerMovement::FootStep)
                                  .field("joystick", &PlayerMovement::joystick)
                                  .field("SpeedMove", &PlayerMovement::SpeedMove)
                                  .field("controller", &PlayerMovement::controller)
                                  .field("gravity", &PlayerMovement::gravity)
                                  .build();
  return t;
}

void PlayerMovement::start() { controller = object().mover(); }

void PlayerMovement::update() {
  const float dt = deltaTime();
  if (joystick->activeSelf()) {
    Joystick& stick = *joystickControl();
    const SceneObject& body = object();
    // Scaling by dt keeps the pace equal at any frame rate: vertical 1, SpeedMove 5 and a 0.02 s
    // frame give a step of 0.1 forward.
    controller->move((body.right() * stick.horizontal() + body.forward() * stick.vertical()) * SpeedMove * dt);
    // Footsteps follow the measured speed, so walking into a wall falls silent.
    if (glm::length(controller->velocity()) >= 0.1f && !FootStep->isPlaying()) FootStep->play();
    if (glm::length(controller->velocity()) < 0.1f) FootStep->stop();
  }
  // A constant fall, not an accelerating one.
  if (!controller->isGrounded()) controller->move(Vec3(0, gravity * dt, 0));
}

}  // namespace dh
