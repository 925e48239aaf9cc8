#include <algorithm>

#include <gtest/gtest.h>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

// How many of `begins` are the pair (a, b), either way round.
int count(const std::vector<ContactPair>& begins, const void* a, const void* b) {
  return static_cast<int>(std::count_if(begins.begin(), begins.end(), [&](const ContactPair& p) {
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
  }));
}

// Runs frames the way the engine does, collecting the begins.
struct Recorder {
  explicit Recorder(Testbed& bed) : bed(bed) {}

  Testbed& bed;
  std::vector<ContactPair> begins;

  void walk(glm::vec3 velocity, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      bed.walk(velocity, kFrame);
      const auto now = bed.world.takeContactBegins();
      begins.insert(begins.end(), now.begin(), now.end());
    }
  }
  // Frames in which nothing moves the player (grounded, joystick let go).
  void idle(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      bed.world.step(kFrame);
      const auto now = bed.world.takeContactBegins();
      begins.insert(begins.end(), now.begin(), now.end());
    }
  }
};

TEST(Contacts, CapsuleAndTriggerBeginOncePerVisit) {
  Testbed bed;
  Recorder r(bed);
  r.walk({0, 0, -1}, 2.5f);  // from z = 0 into the trigger (z -2 to -3) and stop inside it
  EXPECT_EQ(count(r.begins, &bed.player, &bed.trigger), 1);
  r.walk({0, 0, 0}, 0.5f);  // standing in it
  r.idle(0.5f);             // with no moves at all
  r.walk({0, 0, 0}, 0.5f);
  EXPECT_EQ(count(r.begins, &bed.player, &bed.trigger), 1);
  r.walk({0, 0, 1}, 2.0f);  // out again
  EXPECT_EQ(count(r.begins, &bed.player, &bed.trigger), 1);
  r.walk({0, 0, -1}, 2.0f);  // and back in
  EXPECT_EQ(count(r.begins, &bed.player, &bed.trigger), 2);
}

TEST(Contacts, CapsuleAndFloorBeginOnceWhileItStandsOrWalksOnIt) {
  Testbed bed;
  Recorder r(bed);
  r.walk({0, 0, 0}, 0.5f);
  r.walk({1, 0, 0}, 0.5f);
  EXPECT_EQ(count(r.begins, &bed.player, &bed.floor), 1);
}

TEST(Contacts, CapsuleAndWallBeginWhenItWalksIntoIt) {
  Testbed bed;
  Recorder r(bed);
  r.walk({0, 0, 3}, 2.0f);
  EXPECT_EQ(count(r.begins, &bed.player, &bed.wall), 1);
}

TEST(Contacts, ADisabledTriggerIsNotTouched) {
  Testbed bed;
  bed.triggerCollider.setEnabled(false);
  Recorder r(bed);
  r.walk({0, 0, -1}, 2.5f);
  EXPECT_EQ(count(r.begins, &bed.player, &bed.trigger), 0);
}

TEST(Contacts, BodyAndFloorBeginOncePerLanding) {
  Testbed bed;
  RigidBody& box = bed.world.addRigidBody(&bed.crate, Shape::box({0.25f, 0.25f, 0.25f}), 5.0f, {{-10, 2, 10}});
  Recorder r(bed);
  r.walk({0, 0, 0}, 3.0f);
  EXPECT_EQ(count(r.begins, &bed.crate, &bed.floor), 1);
  box.setPose({{-10, 2, 10}});  // lifted clear: the touch ends
  r.walk({0, 0, 0}, 3.0f);
  EXPECT_EQ(count(r.begins, &bed.crate, &bed.floor), 2);
}

TEST(Contacts, BodyAndTriggerBegin) {
  Testbed bed;
  bed.world.addRigidBody(&bed.crate, Shape::sphere(0.2f), 1.0f, {{0, 3, -2.5f}});  // falls through the trigger
  Recorder r(bed);
  r.walk({0, 0, 0}, 2.0f);
  EXPECT_EQ(count(r.begins, &bed.crate, &bed.trigger), 1);
  EXPECT_EQ(count(r.begins, &bed.crate, &bed.floor), 1);
}

}  // namespace
}  // namespace dh::physics::testing
