#include "game/Scripts/Diger/KapiSes.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {
constexpr float kSpringAfter = 24;  // seconds of stillness before the spring takes the door
// Orientations this close (by the dot product) are the same: no turn.
constexpr double kSameDot = 0.999999;
// Single-precision orientations carry about 1e-5 degrees of noise; a turn within this of the threshold
// is not above it, so that a door turned by exactly the threshold per frame counts as still.
constexpr double kTurnNoise = 1e-4;

// The angle between two orientations in degrees, as the door measures its turn per frame. Taken from
// the relative rotation (not the arc cosine of the dot, which loses most digits near 1).
double turnDegrees(Quat a, Quat b) {
  const double d = std::min(1.0, std::abs(static_cast<double>(glm::dot(a, b))));
  if (d > kSameDot) return 0;
  const glm::dquat rel = glm::inverse(glm::dquat(a)) * glm::dquat(b);
  const double sinHalf = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
  return 2 * std::atan2(sinHalf, std::abs(rel.w)) * 57.29578;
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
  // While effects are muted, and while the game is paused, no turn is measured: the orientation from
  // before is kept. (The first paused frame would otherwise read the last physics step as a turn and
  // start a creak that no time runs down.)
  if (doorSound->muted() || deltaTime() <= 0) return;

  const Quat r = object().rotation();
  if (turnDegrees(r, lastRotation) > rotationThreshold + kTurnNoise) {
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
