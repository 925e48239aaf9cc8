// The HUD's comfort choices: the layout for the left hand, the stick's size and its opacity, each stored
// at once and applied at once, and applied again at every start-up.
#include "game/Scripts/Diger/MainMenu.h"

namespace dh {

namespace {
// The stick's choices when nothing (or nothing its slider can show) is stored: as the scene draws it.
constexpr float kStickDefault = 1;

// The stored value when its slider can show it, else the default; the slider is left showing it.
float storedOnSlider(Prefs& prefs, const char* key, Slider& slider) {
  const float stored = prefs.getFloat(key, kStickDefault);
  slider.setValue(stored);
  if (slider.value() == stored) return stored;
  slider.setValue(kStickDefault);
  return kStickDefault;
}
}  // namespace

void MainMenu::startHud() {
  const bool left = prefs().getInt("LeftHanded") == 1;
  LeftHandedToggle->setIsOn(left);
  LeftHandedMark->setActive(left);
  applyHanded(left);

  stickSizes_.clear();
  stickAlphas_.clear();
  for (const auto& part : StickParts) {
    stickSizes_.push_back(part->rect() ? part->rect()->size() : Vec2(0));
    stickAlphas_.push_back(part->image() ? part->image()->color().a : 0);
  }
  stickSize_ = storedOnSlider(prefs(), "StickSize", *StickSizeSlider);
  stickOpacity_ = storedOnSlider(prefs(), "StickOpacity", *StickOpacitySlider);
  applyStick();
  // Registered after the values are set, so that starting up stores nothing.
  StickSizeSlider->onValueChanged([this](float v) { AdjustStickSize(v); });
  StickOpacitySlider->onValueChanged([this](float v) { AdjustStickOpacity(v); });
}

void MainMenu::LeftHandedButton() {
  const bool left = LeftHandedToggle->isOn();
  if (prefs().getInt("LeftHanded") != (left ? 1 : 0)) {
    Tik->play();
    prefs().setInt("LeftHanded", left ? 1 : 0);
  }
  LeftHandedMark->setActive(left);
  applyHanded(left);
}

void MainMenu::applyHanded(bool left) {
  for (const auto& widget : Handed) widget->rect()->setMirrored(left);
}

void MainMenu::AdjustStickSize(float value) {
  stickSize_ = value;
  prefs().setFloat("StickSize", value);
  applyStick();
}

void MainMenu::AdjustStickOpacity(float value) {
  stickOpacity_ = value;
  prefs().setFloat("StickOpacity", value);
  applyStick();
}

// Each part from the size and alpha the scene gave it, so that choices never compound.
void MainMenu::applyStick() {
  for (std::size_t i = 0; i < StickParts.size() && i < stickSizes_.size(); ++i) {
    SceneObject& part = *StickParts[i];
    if (ScreenRect* r = part.rect()) r->setSize(stickSizes_[i] * stickSize_);
    if (Image* image = part.image()) {
      Color c = image->color();
      c.a = stickAlphas_[i] * stickOpacity_;
      image->setColor(c);
    }
  }
}

}  // namespace dh
