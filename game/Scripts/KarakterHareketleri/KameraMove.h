#pragma once
// Turns the look input into the camera's pitch and the body's yaw, scaled by the stored sensitivity.
// A swipe turns the same angle at any frame rate and on any screen: it is measured in pixels of the
// interface's reference screen (1080 lines high, so a swipe over the same share of any screen counts the
// same) and turns Sensitivy × kDegreesPerPixel degrees a pixel, what a drag gave at 50 frames a second
// (100 pixels at sensitivity 4.5: 9 degrees).
#include "platform/ScriptType.h"

namespace dh {

class KameraMove : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  static constexpr float kReferenceHeight = 1080;
  static constexpr float kDegreesPerPixel = 0.02f;  // at sensitivity 1

  float XMove = 0;
  float YMove = 0;
  float XRotation = 0;
  Ref<SceneObject> PlayerBody;
  Vec2 LockAxis{0, 0};
  float Sensitivy = 4.5f;
  Ref<Slider> SSlider;
  // Comfort: dragging upwards looks down when set; stored under "InvertLook" (off unless chosen).
  bool InvertLook = false;
  Ref<Toggle> InvertToggle;
  Ref<SceneObject> InvertMark;

  void start() override;
  void update() override;
  // The slider's value-changed handler.
  void AdjustSensitivity(float value);
  // The invert toggle's operation.
  void InvertLookButton();
};

}  // namespace dh
