// The hand flashlight follows the view a little behind it and settles at the angle to the camera the
// scene gives it.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/player-control.json";

// The angle in degrees between two rotations.
float degreesBetween(dh::Quat a, dh::Quat b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

TEST(FlashlightFollow, LagsBehindATurnThenKeepsItsAngleToTheCamera) {
  dh::Sim sim(kScene);
  sim.run("load\nframes 1 0.02");
  dh::SceneObject& camera = *sim.runtime().findObject("Body/Rig/Camera");
  dh::SceneObject& lamp = *sim.runtime().findObject("Body/Rig/Camera/Flashlight");
  const dh::Quat held = glm::inverse(camera.rotation()) * lamp.rotation();

  sim.run("set rot:Body 0 90 0\nframes 1 0.02");
  const float behind = degreesBetween(lamp.rotation(), camera.rotation() * held);
  EXPECT_GT(behind, 10) << "a held lamp trails a sudden turn";
  EXPECT_LT(behind, 90) << "but catches up from the first frame";

  sim.run("frames 60 0.02");
  EXPECT_LT(degreesBetween(lamp.rotation(), camera.rotation() * held), 0.1f);
}

}  // namespace
