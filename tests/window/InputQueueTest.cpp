/*
 * Feeds pointer and key calls into an InputQueue and checks its two outputs: the events that
 * drain() hands over once, and the current state of touches, mouse and keys, which draining leaves
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/window/InputQueue.h"

namespace dh {
namespace {

TEST(InputQueueTest, EventsComeOutInOrderOnceAndLeaveTheCurrentState) {
  InputQueue q;
  q.pointerDown(0, {10, 20});
  q.pointerDown(1, {300, 40});
  q.pointerMove(0, {15, 25});
  q.pointerMove(kMousePointer, {5, 6});
  q.pointerUp(1, {310, 45});
  q.keyDown(Key::E);

  const std::vector<InputEvent> events = q.drain();
  // The key event is expected with the mouse's id and a zero position, the values it holds when no
  // pointer is involved.
  const std::vector<InputEvent> expected{
      {InputKind::PointerDown, 0, {10, 20}}, {InputKind::PointerDown, 1, {300, 40}},
      {InputKind::PointerMove, 0, {15, 25}}, {InputKind::PointerMove, kMousePointer, {5, 6}},
      {InputKind::PointerUp, 1, {310, 45}},  {InputKind::KeyDown, kMousePointer, {}, Key::E}};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(q.drain().empty());

  // Finger 1 has lifted, so only finger 0 remains, at the place it last moved to.
  ASSERT_EQ(q.touches().size(), 1u);
  EXPECT_EQ(q.touches()[0].id, 0);
  EXPECT_EQ(q.touches()[0].position, glm::vec2(15, 25));
  EXPECT_EQ(q.mousePosition(), glm::vec2(5, 6));
  // The mouse moved without a press, and the fingers' presses do not count as its button.
  EXPECT_FALSE(q.mouseDown());
  EXPECT_TRUE(q.keyHeld(Key::E));
}

TEST(InputQueueTest, TheMouseIsNoTouch) {
  InputQueue q;
  q.pointerDown(kMousePointer, {1, 2});
  EXPECT_TRUE(q.touches().empty());
  EXPECT_TRUE(q.mouseDown());
  q.pointerUp(kMousePointer, {3, 4});
  EXPECT_FALSE(q.mouseDown());
  EXPECT_EQ(q.mousePosition(), glm::vec2(3, 4));
}

TEST(InputQueueTest, HeldKeysRepeatNoEventAndMakeAStick) {
  InputQueue q;
  q.keyDown(Key::W);
  q.keyDown(Key::W);
  q.keyDown(Key::Right);
  EXPECT_EQ(q.keyAxes(), glm::vec2(1, 1));
  q.keyDown(Key::A);  // left and right cancel
  EXPECT_EQ(q.keyAxes(), glm::vec2(0, 1));
  // Only the first release queues an event, as the key is no longer held at the second.
  q.keyUp(Key::W);
  q.keyUp(Key::W);
  q.keyDown(Key::Down);
  EXPECT_EQ(q.keyAxes(), glm::vec2(0, -1));
  // Seven calls, less the repeated W press and the repeated W release.
  EXPECT_EQ(q.drain().size(), 5u);  // W, Right, A down; W up; Down down
}

}  // namespace
}  // namespace dh
