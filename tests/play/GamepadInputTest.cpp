// The gamepad's right stick as a drag on the look field: a share of the screen's height a second at
// full tilt, whatever the frame rate, and let go inside the dead zone; what counts as the pad in use.
#include <gtest/gtest.h>

#include "engine/play/GamepadInput.h"

namespace dh {
namespace {

TEST(GamepadInput, TheRightStickDragsOnTheLookFieldAndLetsGo) {
  GamepadInput pad;
  const glm::vec2 at(640, 360);
  // Full right and up for one second in ten frames, on a 720-pixel-high screen.
  std::vector<InputEvent> all;
  for (int i = 0; i < 10; ++i)
    for (const InputEvent& e : pad.events({.right = {1, -1}}, at, 720, 0.1f)) all.push_back(e);
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all.front().kind, InputKind::PointerDown);
  EXPECT_EQ(all.front().position, at);
  EXPECT_NEAR(all.back().position.x, 640 + 0.9f * 720, 1e-2f);
  EXPECT_NEAR(all.back().position.y, 360 + 0.9f * 720, 1e-2f) << "stick up drags upwards: looks up";
  const std::vector<InputEvent> release = pad.events({.right = {0.1f, 0}}, at, 720, 0.1f);
  ASSERT_EQ(release.size(), 1u) << "inside the dead zone the drag ends";
  EXPECT_EQ(release[0].kind, InputKind::PointerUp);
  EXPECT_TRUE(pad.events({}, at, 720, 0.1f).empty());
}

TEST(GamepadInput, ASecondOfTiltDragsAsFarAtAnyFrameRate) {
  for (const int fps : {30, 60, 120}) {
    GamepadInput pad;
    glm::vec2 reached(0.0f);
    for (int i = 0; i < fps; ++i)
      for (const InputEvent& e : pad.events({.right = {0.5f, 0}}, {0, 0}, 1080, 1.0f / fps)) reached = e.position;
    EXPECT_NEAR(reached.x, 0.5f * 0.9f * 1080, 0.05f) << fps << " fps";
  }
}

TEST(GamepadInput, TheLeftStickWalksForwardWhenPushedUp) {
  EXPECT_EQ(GamepadInput::walk({.left = {0, -1}}), glm::vec2(0, 1));
  EXPECT_EQ(GamepadInput::walk({.left = {0.5f, 0.2f}}), glm::vec2(0.5f, -0.2f));
  EXPECT_EQ(GamepadInput::walk({.left = {0.1f, -0.05f}}), glm::vec2(0)) << "dead zone";
}

TEST(GamepadInput, IsInUseWhileAButtonIsHeldOrAStickIsPastItsDeadZone) {
  const std::pair<PadState, bool> cases[] = {
      {{}, false},
      {{.left = {0.1f, -0.05f}, .right = {0, 0.14f}}, false},  // resting sticks
      {{.left = {0, -0.5f}}, true},
      {{.right = {0.3f, 0}}, true},
      {{.hand = true}, true},
      {{.pause = true}, true},
      {{.sit = true}, true},
      {{.lamp = true}, true},
  };
  for (const auto& [pad, used] : cases)
    EXPECT_EQ(GamepadInput::inUse(pad), used) << pad.left.x << "," << pad.left.y << " " << pad.right.x << ","
                                              << pad.right.y << " " << pad.hand << pad.pause << pad.sit << pad.lamp;
}

}  // namespace
}  // namespace dh
