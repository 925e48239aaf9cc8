// A kinematic collider the engine moved and then left standing (a drawer pulled out, a monster that
// stopped): the world lets it rest, and it must still be seen, touched and felt where it stopped.
#include <algorithm>

#include <gtest/gtest.h>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

struct StoppedSlider : Testbed {
  char slider = 0;
  // A 2 m block, 1 m high: slid from x = -8 to x = -6 over half a second, then still.
  Collider& collider = world.addCollider(&slider, ColliderKind::Kinematic, Shape::box({1, 0.5f, 1}), {{-8, 0.5f, 8}});
  std::vector<ContactPair> begins;

  StoppedSlider() {
    for (int frame = 1; frame <= 30; ++frame) {
      collider.setPose({{-8 + 2.0f * frame / 30, 0.5f, 8}});
      frames(1);
    }
    frames(180);  // long enough for anything to fall asleep
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.step(kFrame);
      const auto now = world.takeContactBegins();
      begins.insert(begins.end(), now.begin(), now.end());
    }
  }
  int touches(const void* a) const {
    return static_cast<int>(std::count_if(begins.begin(), begins.end(), [&](const ContactPair& p) {
      return (p.a == a && p.b == &slider) || (p.a == &slider && p.b == a);
    }));
  }
};

TEST(KinematicStill, IsHitByRaysWhereItStopped) {
  StoppedSlider bed;
  const std::optional<RayHit> hit = bed.world.raycast({-6, 2, 8}, {0, -1, 0}, 5);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->owner, &bed.slider);
  EXPECT_NEAR(hit->distance, 1.0f, 1e-4f);
  const std::optional<RayHit> old = bed.world.raycast({-8, 2, 8}, {0, -1, 0}, 5);
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->owner, &bed.floor);
}

TEST(KinematicStill, CarriesABodyDroppedOnItWithoutTheSpeedItOnceHad) {
  StoppedSlider bed;
  RigidBody& crate = bed.world.addRigidBody(&bed.crate, Shape::box({0.2f, 0.2f, 0.2f}), 2.0f, {{-6, 2.0f, 8}});
  bed.frames(120);
  EXPECT_EQ(bed.touches(&bed.crate), 1);
  EXPECT_NEAR(crate.pose().position.y, 1.2f, 0.02f);  // on the block's top, not the floor
  EXPECT_NEAR(crate.pose().position.x, -6.0f, 0.01f);
}

TEST(KinematicStill, WakesWhatItPushesWhenItMovesAgain) {
  StoppedSlider bed;
  RigidBody& crate = bed.world.addRigidBody(&bed.crate, Shape::box({0.2f, 0.2f, 0.2f}), 2.0f, {{-4.6f, 0.2f, 8}});
  bed.frames(180);
  ASSERT_TRUE(crate.isSleeping());
  for (int frame = 1; frame <= 60; ++frame) {  // on at 1 m/s, into the crate
    bed.collider.setPose({{-6 + 1.0f * frame / 60, 0.5f, 8}});
    bed.frames(1);
  }
  EXPECT_GT(crate.pose().position.x, -4.6f + 0.3f);
  EXPECT_EQ(bed.touches(&bed.crate), 1);
}

TEST(KinematicStill, IsTouchedByTheCharacterWalkingIntoIt) {
  StoppedSlider bed;
  bed.body.setPosition({-3.5f, 1.0f + bed.bodySettings.skinWidth, 8});
  for (float t = 0; t < 2; t += kFrame) {
    bed.walk({-1, 0, 0}, kFrame);
    const auto now = bed.world.takeContactBegins();
    bed.begins.insert(bed.begins.end(), now.begin(), now.end());
  }
  EXPECT_EQ(bed.touches(&bed.player), 1);
  EXPECT_GT(bed.body.position().x, -5.0f + bed.bodySettings.radius - 0.05f);  // stopped at its edge
}

}  // namespace
}  // namespace dh::physics::testing
