#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kSkin = 0.02f;
constexpr float kStandingY = 1.0f + kSkin;

TEST(CharacterMover, StopsAtAWallItWalksInto) {
  Testbed bed;
  bed.walk({0, 0, 3}, 2.0f);
  const glm::vec3 p = bed.body.position();
  EXPECT_LE(p.z, 3.0f - kRadius);
  EXPECT_NEAR(p.z, 3.0f - kRadius - kSkin, 0.01f);
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, kStandingY, 0.01f);
  EXPECT_TRUE(bed.body.isGrounded());
}

TEST(CharacterMover, SlidesAlongAWallWhenPushedDiagonally) {
  Testbed bed;
  bed.body.setPosition({-1, kStandingY, 2});
  const float perAxis = 3.0f / std::sqrt(2.0f);
  bed.walk(glm::vec3(perAxis, 0, perAxis), 0.5f);
  const glm::vec3 p = bed.body.position();
  EXPECT_NEAR(p.z, 3.0f - kRadius - kSkin, 0.01f);
  // Along the wall it keeps the walk's share that runs along it.
  EXPECT_NEAR(p.x, -1.0f + perAxis * 0.5f, 0.06f);
}

struct StepCase {
  const char* name;
  float direction;  // along x: the 0.3 m step lies at +x, the 1 m block at -x
  float expectedY;
  float expectedX;  // reached after walking 1.5 s
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CharacterMoverSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CharacterMoverSteps, ClimbsOnlyStepsUpToItsStepHeight) {
  const StepCase& c = GetParam();
  Testbed bed;
  bed.walk({2.0f * c.direction, 0, 0}, 1.5f);
  const glm::vec3 p = bed.body.position();
  EXPECT_NEAR(p.y, c.expectedY, 0.01f);
  EXPECT_NEAR(p.x, c.expectedX, 0.05f);
  EXPECT_TRUE(bed.body.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Testbed, CharacterMoverSteps,
                         ::testing::Values(StepCase{"ClimbsThe30cmStep", 1.0f, 0.3f + kStandingY, 3.0f},
                                           StepCase{"StopsAtThe1mBlock", -1.0f, kStandingY, -2.0f + kRadius + kSkin}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RampCase {
  const char* name;
  float degrees;
  bool climbs;
};

void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

class CharacterMoverRamps : public ::testing::TestWithParam<RampCase> {};

// A 6 m ramp at x = -12 rising toward +z from the floor near z = 5; the slope limit is 45°.
TEST_P(CharacterMoverRamps, WalksUpOnlySlopesWithinItsLimit) {
  const RampCase& c = GetParam();
  Testbed bed;
  char ramp = 0;
  const float angle = glm::radians(c.degrees);
  bed.world.addCollider(&ramp, ColliderKind::Static, Shape::box({1, 0.1f, 3}),
                        {{-12, 3 * std::sin(angle) - 0.1f, 8}, glm::angleAxis(-angle, glm::vec3(1, 0, 0))});
  bed.body.setPosition({-12, kStandingY, 3.5f});
  bed.walk({0, 0, 2}, 2.0f);
  if (c.climbs) {
    EXPECT_GT(bed.body.position().y, kStandingY + 1.0f);
    EXPECT_TRUE(bed.body.isGrounded());
  } else {
    // No higher than a step: a steep slope lower than that is climbed as a step would be.
    EXPECT_LT(bed.body.position().y, kStandingY + bed.bodySettings.stepHeight + 0.05f);
    EXPECT_LT(bed.body.position().z, 8.0f - 3 * std::cos(angle) + 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Testbed, CharacterMoverRamps,
                         ::testing::Values(RampCase{"Gentle30", 30, true}, RampCase{"Steep60", 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterMover, LeavesTheGroundPastALedgeAndLandsAgain) {
  Testbed bed;
  ASSERT_TRUE(bed.body.isGrounded());
  bed.walk({0, 0, -3}, 1.0f);  // from z = 0 to -3: the floor ends at -4
  EXPECT_TRUE(bed.body.isGrounded());

  bool leftGround = false;
  for (int frame = 0; frame < 30 && !leftGround; ++frame) {
    bed.walk({0, 0, -3}, kFrame);
    leftGround = !bed.body.isGrounded();
  }
  ASSERT_TRUE(leftGround);
  EXPECT_LT(bed.body.position().z, -4.0f + kRadius);

  bed.walk({0, 0, 0}, 1.0f);  // a 2 m fall at 9.81 m/s takes 0.2 s
  EXPECT_TRUE(bed.body.isGrounded());
  EXPECT_NEAR(bed.body.position().y, -2.0f + kStandingY, 0.01f);
}

TEST(CharacterMover, KeepsToTheFloorWhenWalkingDownAStep) {
  Testbed bed;
  bed.body.setPosition({3, 0.3f + kStandingY, 0});
  ASSERT_TRUE(bed.body.isGrounded());
  bed.walk({2, 0, 0}, 1.0f);  // off the step's far edge at x = 4, 0.3 m down
  EXPECT_TRUE(bed.body.isGrounded());
  EXPECT_NEAR(bed.body.position().y, kStandingY, 0.01f);
}

struct VelocityCase {
  const char* name;
  glm::vec3 start;
  glm::vec3 displacement;
  float dt;
  glm::vec3 expected;
  float tolerance;  // on the expected velocity; it always equals the actual displacement over dt
};

void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }

class CharacterMoverVelocity : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(CharacterMoverVelocity, IsTheActualDisplacementOverDt) {
  const VelocityCase& c = GetParam();
  Testbed bed;
  bed.body.setPosition(c.start);
  bed.body.move(c.displacement, c.dt);
  const glm::vec3 moved = bed.body.position() - c.start;
  const glm::vec3 actual = c.dt > 0.0f ? moved / c.dt : glm::vec3(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bed.body.velocity()[axis], actual[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(bed.body.velocity()[axis], c.expected[axis], c.tolerance) << "axis " << axis;
  }
}

// Blocked: from 10 cm short of the wall it makes 10 cm less the skin.
INSTANTIATE_TEST_SUITE_P(
    Testbed, CharacterMoverVelocity,
    ::testing::Values(VelocityCase{"OpenFloor", {0, kStandingY, 0}, {0.05f, 0, -0.02f}, 0.02f, {2.5f, 0, -1.0f}, 1e-4f},
                      VelocityCase{"BlockedByTheWall", {0, kStandingY, 2.6f}, {0, 0, 0.3f}, 0.1f, {0, 0, 0.8f}, 0.02f},
                      VelocityCase{"ZeroDt", {0, kStandingY, 0}, {0.05f, 0, 0}, 0.0f, {0, 0, 0}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterMover, PushesItselfOutOfAWallItWasTeleportedInto) {
  Testbed bed;
  bed.body.setPosition({0, kStandingY, 2.8f});  // 10 cm into the wall's face
  bed.body.move({0, 0, 0}, kFrame);
  EXPECT_LE(bed.body.position().z, 3.0f - kRadius);
  EXPECT_GT(bed.body.position().z, 3.0f - kRadius - 0.05f);
  // And walks on from there.
  bed.walk({3, 0, 0}, 0.2f);
  EXPECT_GT(bed.body.position().x, 0.5f);
}

TEST(CharacterMover, WalksThroughADisabledColliderAndNotAnEnabledOne) {
  Testbed bed;
  bed.wallCollider.setEnabled(false);
  bed.walk({0, 0, 3}, 1.5f);
  EXPECT_GT(bed.body.position().z, 3.5f + kRadius);
  bed.wallCollider.setEnabled(true);
  bed.body.setPosition({0, kStandingY, 0});
  bed.walk({0, 0, 3}, 1.5f);
  EXPECT_LT(bed.body.position().z, 3.0f - kRadius);
}

TEST(CharacterMover, IsCarriedNowhereByAZeroMove) {
  Testbed bed;
  const glm::vec3 before = bed.body.position();
  for (int i = 0; i < 60; ++i) bed.body.move({0, 0, 0}, kFrame);
  EXPECT_NEAR(glm::length(bed.body.position() - before), 0.0f, 1e-5f);
  EXPECT_TRUE(bed.body.isGrounded());
}

}  // namespace
}  // namespace dh::physics::testing
