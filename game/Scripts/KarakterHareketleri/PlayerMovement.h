#pragma once
// Walks the player's body with the on-screen joystick and lets it fall while it is off the ground.
#include "platform/ScriptType.h"

namespace dh {

class PlayerMovement : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> FootStep;
  // The joystick's scene object: walking needs it shown, other scripts reach its control through it.
  Ref<SceneObject> joystick;
  float SpeedMove = 5;
  Ref<CharacterMover> controller;
  float gravity = -9.81f;

  // The joystick control on `joystick` (a missing one is a missing reference).
  Ref<Joystick> joystickControl() const { return joystick->joystick(); }

  void start() override;
  void update() override;
};

}  // namespace dh
