#include <algorithm>

#include <gtest/gtest.h>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

// A half-metre crate hanging 3 m over the floor, away from everything else.
struct Hanging : Testbed {
  RigidBody& body = world.addRigidBody(&crate, Shape::box({0.25f, 0.25f, 0.25f}), 2.0f, {{-10, 3.25f, 10}});
};

TEST(RigidBody, FallsWithGravityOnAndLandsOnTheFloor) {
  Hanging h;
  h.run(0.5f);
  EXPECT_NEAR(h.body.pose().position.y, 3.25f + 0.5f * kGravity * 0.25f, 0.05f);  // s = g t² / 2
  h.run(3.0f);
  EXPECT_NEAR(h.body.pose().position.y, 0.25f, 0.01f);
}

TEST(RigidBody, HoldsInTheAirWithGravityOff) {
  Hanging h;
  h.body.setGravityEnabled(false);
  h.run(2.0f);
  EXPECT_FLOAT_EQ(h.body.pose().position.y, 3.25f);
}

TEST(RigidBody, FallsWhenGravityIsSwitchedOnAfterItWentToSleep) {
  Hanging h;
  h.body.setGravityEnabled(false);
  h.run(4.0f);
  ASSERT_TRUE(h.body.isSleeping());
  h.body.setGravityEnabled(true);
  h.run(0.5f);
  EXPECT_LT(h.body.pose().position.y, 2.25f);
}

TEST(RigidBody, KeepsItsGravitySwitchThroughDisableAndEnable) {
  Hanging h;
  h.body.setGravityEnabled(false);
  h.body.setEnabled(false);
  h.body.setEnabled(true);  // re-adding a body to Bullet resets its gravity
  h.run(1.0f);
  EXPECT_FLOAT_EQ(h.body.pose().position.y, 3.25f);
}

TEST(RigidBody, StaysWhereTheEngineMovesItWhileGravityIsOff) {
  Hanging h;
  h.body.setGravityEnabled(false);
  for (int frame = 1; frame <= 60; ++frame) {
    h.body.setPose({{-10, 3.25f + 0.01f * frame, 10}});
    h.world.step(kFrame);
  }
  EXPECT_NEAR(h.body.pose().position.y, 3.85f, 1e-4f);
}

TEST(RigidBody, ReportsThePoseOfTheOwnerNotOfTheOffsetShape) {
  Testbed bed;
  char lamp = 0;
  RigidBody& body = bed.world.addRigidBody(&lamp, Shape::sphere(0.25f, {0, -0.75f, 0}), 1.0f, {{-10, 1, 10}});
  bed.run(2.0f);  // the ball rests on the floor: its centre at 0.25, its owner 0.75 above
  EXPECT_NEAR(body.pose().position.y, 1.0f, 0.02f);
}

TEST(RigidBody, IsPushedByAKinematicColliderAtItsSpeedNotInKicks) {
  Testbed bed;
  char paddle = 0;
  RigidBody& crate = bed.world.addRigidBody(&bed.crate, Shape::box({0.25f, 0.25f, 0.25f}), 2.0f, {{-10, 0.25f, 10}});
  Collider& pusher =
      bed.world.addCollider(&paddle, ColliderKind::Kinematic, Shape::box({0.1f, 0.3f, 0.5f}), {{-10.6f, 0.3f, 10}});
  // The engine sets the paddle once a frame, moving at 1 m/s; the world steps twice a frame.
  float fastest = 0;
  for (int frame = 1; frame <= 90; ++frame) {
    pusher.setPose({{-10.6f + frame * kFrame, 0.3f, 10}});
    bed.world.step(kFrame);
    fastest = std::max(fastest, crate.linearVelocity().x);
  }
  EXPECT_GT(crate.pose().position.x, -10.0f + 0.5f);  // pushed along
  EXPECT_LT(fastest, 1.3f);
}

TEST(RigidBody, DoesNothingInAZeroStep) {
  Hanging h;
  for (int i = 0; i < 10; ++i) h.world.step(0.0f);
  EXPECT_FLOAT_EQ(h.body.pose().position.y, 3.25f);
  EXPECT_FLOAT_EQ(h.body.linearVelocity().y, 0.0f);
}

}  // namespace
}  // namespace dh::physics::testing
