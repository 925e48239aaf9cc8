#include "game/Scripts/KarakterHareketleri/KameraMove.h"

#include <algorithm>

namespace dh {

const ScriptType& KameraMove::type() {
  static const ScriptType t = ScriptTypeBuilder<KameraMove>("KameraMove")
                                  .field("XMove", &KameraMove::XMove)
                                  .field("YMove", &KameraMove::YMove)
                                  .field("XRotation", &KameraMove::XRotation)
                                  .field("PlayerBody", &KameraMove::PlayerBody)
                                  .field("LockAxis", &KameraMove::LockAxis)
                                  .field("Sensitivy", &KameraMove::Sensitivy)
                                  .field("SSlider", &KameraMove::SSlider)
                                  .field("InvertLook", &KameraMove::InvertLook)
                                  .field("InvertToggle", &KameraMove::InvertToggle)
                                  .field("InvertMark", &KameraMove::InvertMark)
                                  .op("InvertLookButton", &KameraMove::InvertLookButton)
                                  .build();
  return t;
}

void KameraMove::start() {
  // A stored value the slider cannot show (a damaged or hand-edited file) is no choice the player made:
  // the default stands.
  const float stored = prefs().getFloat("Hassasiyet", Sensitivy);
  SSlider->setValue(stored);
  if (SSlider->value() == stored) Sensitivy = stored;
  else SSlider->setValue(Sensitivy);
  // Registered after the value is set, so that starting up stores nothing.
  SSlider->onValueChanged([this](float v) { AdjustSensitivity(v); });
  InvertLook = prefs().getInt("InvertLook") == 1;
  InvertToggle->setIsOn(InvertLook);
  InvertMark->setActive(InvertLook);
}

void KameraMove::InvertLookButton() {
  InvertLook = InvertToggle->isOn();
  InvertMark->setActive(InvertLook);
  if (prefs().getInt("InvertLook") != (InvertLook ? 1 : 0)) prefs().setInt("InvertLook", InvertLook ? 1 : 0);
}

void KameraMove::AdjustSensitivity(float value) {
  Sensitivy = value;
  prefs().setFloat("Hassasiyet", value);
}

void KameraMove::update() {
  // Stopped time (the pause) stands the view still.
  const float height = engine().screenSize().y;
  const float perPixel = deltaTime() > 0 && height > 0 ? Sensitivy * kDegreesPerPixel * kReferenceHeight / height : 0;
  XMove = LockAxis.x * perPixel;
  YMove = LockAxis.y * perPixel * (InvertLook ? -1.0f : 1.0f);
  // A positive pitch looks down, so dragging upwards looks up.
  XRotation = std::clamp(XRotation - YMove, -75.0f, 75.0f);
  object().setLocalRotation(eulerToQuat(Vec3(XRotation, 0, 0)));
  PlayerBody->setRotation(rotateLocal(PlayerBody->rotation(), Vec3(0, 1, 0), XMove));
}

}  // namespace dh
