// The gamepad as the screen: buttons once per press as the hand's and the pause's keys, the right stick
// as a drag on the look field at a share of the screen's height a second, the left stick as the
// keyboard's stick, both sticks still inside their dead zone.
#include <gtest/gtest.h>

#include "engine/play/GamepadInput.h"

namespace dh {
namespace {

int keyDowns(const std::vector<InputEvent>& events, Key key) {
  int n = 0;
  for (const InputEvent& e : events) n += e.kind == InputKind::KeyDown && e.key == key;
  return n;
}

TEST(GamepadInput, ButtonsPressTheirKeysOncePerPress) {
  GamepadInput pad;
  const glm::vec2 at(640, 360);
  EXPECT_EQ(keyDowns(pad.events({.hand = true}, at, 720, 0.1f), Key::E), 1);
  EXPECT_EQ(keyDowns(pad.events({.hand = true}, at, 720, 0.1f), Key::E), 0) << "held";
  EXPECT_EQ(keyDowns(pad.events({}, at, 720, 0.1f), Key::E), 0);
  EXPECT_EQ(keyDowns(pad.events({.hand = true, .pause = true}, at, 720, 0.1f), Key::E), 1);
  EXPECT_EQ(keyDowns(pad.events({.pause = true}, at, 720, 0.1f), Key::Escape), 0) << "held";
}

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

TEST(GamepadInput, TheLeftStickWalksForwardWhenPushedUp) {
  EXPECT_EQ(GamepadInput::walk({.left = {0, -1}}), glm::vec2(0, 1));
  EXPECT_EQ(GamepadInput::walk({.left = {0.5f, 0.2f}}), glm::vec2(0.5f, -0.2f));
  EXPECT_EQ(GamepadInput::walk({.left = {0.1f, -0.05f}}), glm::vec2(0)) << "dead zone";
}

}  // namespace
}  // namespace dh
