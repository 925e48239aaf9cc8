#include "game/Scripts/Diger/KapiSes.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {
constexpr float kSpringAfter = 24;  // seconds of stillness before the spring takes the door

// The angle between two orientations in degrees, as the door measures its turn per frame.
float turnDegrees(Quat a, Quat b) {
  const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}
}  // namespace

const ScriptType& KapiSes::type() {
  static const ScriptType t = ScriptTypeBuilder<KapiSes>("KapiSes")
      .field("doorSound", &KapiSes::doorSound)
      .field("lastRotation", &KapiSes::lastRotation)
      .field("rotationThreshold", &KapiSes::rotationThreshold)
      .field("soundTimer", &KapiSes::soundTimer)
      .field("soundDuration", &KapiSes::soundDuration)
      .field("joint", &KapiSes::joint)
      .field("doortimer", &KapiSes::doortimer)
      .field("doorcontrol", &KapiSes::doorcontrol)
      .build();
  return t;
}

void KapiSes::start() {
  joint = object().hinge();
  lastRotation = object().rotation();
}

void KapiSes::update() {
  if (doorcontrol) doortimer += deltaTime();
  if (doortimer > kSpringAfter) {
    joint->setUseSpring(true);
    doorcontrol = false;
    doortimer = 0;
  }
  // While effects are muted no turn is measured: the orientation from before the mute is kept.
  if (doorSound->muted()) return;

  const Quat r = object().rotation();
  if (turnDegrees(r, lastRotation) > rotationThreshold) {
    doortimer = 0;
    doorcontrol = true;
    if (!doorSound->isPlaying()) doorSound->play();
    soundTimer = soundDuration;
  } else {
    soundTimer -= deltaTime();
    if (soundTimer <= 0 && doorSound->isPlaying()) doorSound->stop();
  }
  lastRotation = r;
}

}  // namespace dh
