/*
 * Checks that a hinged door swings when the character walks into it, comes back with its spring
 * on, wakes when the spring is switched on and stops at its limits. Doorway adds the door and its
 * hinge to the shared testbed, whose walk and run advance the world. The limits test builds its
 * own door with a narrower range and steps the world itself to watch single frames.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

// A 1 m door hinged about y at x = 8, 10 cm clear of the floor.
struct Doorway : Testbed {
  RigidBody& leaf = world.addRigidBody(&door, Shape::box({0.5f, 1, 0.03f}), 20.0f, {{8.5f, 1.1f, 0}});
  Hinge& hinge = world.addHinge(leaf, {8, 1.1f, 0}, {0, 1, 0}, HingeSettings{-100, 100});

  // The player walks into the door near its free end...
  void walkIntoDoor() {
    body.setPosition({8.7f, 1.02f, -1.0f});
    walk({0, 0, 2}, 1.5f);
  }
  // ...and steps out of its way.
  void pushOpen() {
    walkIntoDoor();
    body.setPosition({0, 1.02f, -2.0f});
  }
};

TEST(Hinge, TheDoorSwingsWhenThePlayerWalksIntoIt) {
  Doorway d;
  ASSERT_NEAR(d.hinge.angleDegrees(), 0.0f, 1e-3f);
  d.walkIntoDoor();
  EXPECT_GT(std::abs(d.hinge.angleDegrees()), 45.0f);
  // The player got through, the door held on its hinge.
  EXPECT_GT(d.body.position().z, 0.5f);
  // Off its hinge the leaf would drop 0.1 m to the floor and stand with its centre at y = 1.0,
  // outside the tolerance.
  EXPECT_NEAR(d.leaf.pose().position.y, 1.1f, 0.01f);
}

struct SpringCase {
  const char* name;
  bool spring;
  bool expectClosed;
};

void PrintTo(const SpringCase& c, std::ostream* os) { *os << c.name; }

class HingeSpring : public ::testing::TestWithParam<SpringCase> {};

TEST_P(HingeSpring, DecidesWhetherAPushedDoorComesBack) {
  const SpringCase& c = GetParam();
  Doorway d;
  d.pushOpen();
  const float opened = std::abs(d.hinge.angleDegrees());
  ASSERT_GT(opened, 45.0f);
  d.hinge.setSpringEnabled(c.spring);
  d.run(3.0f);
  if (c.expectClosed) {
    EXPECT_LT(std::abs(d.hinge.angleDegrees()), 3.0f);
  } else {
    EXPECT_GT(std::abs(d.hinge.angleDegrees()), 30.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Doorway, HingeSpring,
                         ::testing::Values(SpringCase{"SpringOnReturnsToRest", true, true},
                                           SpringCase{"SpringOffStaysOpen", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hinge, TheSpringWakesADoorThatHadGoneToSleep) {
  Doorway d;
  d.pushOpen();
  d.run(6.0f);
  // Were the door still awake, the rest would show nothing about waking it.
  ASSERT_TRUE(d.leaf.isSleeping());
  d.hinge.setSpringEnabled(true);
  d.run(3.0f);
  EXPECT_LT(std::abs(d.hinge.angleDegrees()), 3.0f);
}

TEST(Hinge, KeepsTheDoorWithinItsLimits) {
  Testbed bed;
  RigidBody& leaf = bed.world.addRigidBody(&bed.door, Shape::box({0.5f, 1, 0.03f}), 20.0f, {{8.5f, 1.1f, 0}});
  Hinge& hinge = bed.world.addHinge(leaf, {8, 1.1f, 0}, {0, 1, 0}, HingeSettings{-30, 30});
  // About its edge the 1 m, 20 kg leaf has an inertia of 20 * 1² / 3 = 6.7. An impulse of 20 at 1
  // m from the hinge gives 20 / 6.7 = 3 rad/s, which covers 30 degrees in about 10 frames.
  leaf.applyImpulse({0, 0, 20}, {9, 1.1f, 0});  // 3 rad/s
  float widest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    bed.world.step(kFrame);
    // The widest angle counts, not the last: a door that overshot and swung back would otherwise
    // pass.
    widest = std::max(widest, std::abs(hinge.angleDegrees()));
  }
  EXPECT_GT(widest, 25.0f);
  EXPECT_LT(widest, 33.0f);
}

}  // namespace
}  // namespace dh::physics::testing
