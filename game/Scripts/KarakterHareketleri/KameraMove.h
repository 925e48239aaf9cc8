#pragma once
// Turns the look input into the camera's pitch and the body's yaw, scaled by the stored sensitivity.
#include "platform/ScriptType.h"

namespace dh {

class KameraMove : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  float XMove = 0;
  float YMove = 0;
  float XRotation = 0;
  Ref<SceneObject> PlayerBody;
  Vec2 LockAxis{0, 0};
  float Sensitivy = 4.5f;
  Ref<Slider> SSlider;

  void start() override;
  void update() override;
  // The slider's value-changed handler.
  void AdjustSensitivity(float value);
};

}  // namespace dh
