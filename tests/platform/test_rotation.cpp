// Euler angles as the game's content reads them back, and the turning helpers.
#include <gtest/gtest.h>

#include "platform/Math.h"

namespace dh {
namespace {

void expectAngles(Vec3 actual, Vec3 expected, const std::string& what) {
  for (int i = 0; i < 3; ++i) {
    float d = std::fabs(actual[i] - expected[i]);
    d = std::min(d, 360 - d);  // 359.9999 reads as 0
    EXPECT_LT(d, 1e-3f) << what << " axis " << i << ": " << actual[i] << " vs " << expected[i];
  }
}

TEST(Rotation, ReadbackOfTheGameCases) {
  struct Case {
    Vec3 in, out;
  };
  // At a pitch of 90 yaw and roll turn about the same axis, so only their difference survives:
  // (90, 0, -270) reads as yaw 0 + 270 with roll 0. A pitch past 90 folds back and adds half a
  // turn to the other two: (135, 90, 0) becomes 180 - 135 = 45, then 270 and 180.
  const Case cases[] = {
      {{90, 0, -270}, {90, 270, 0}},  {{90, 0, -90}, {90, 90, 0}},     {{60, -90, -180}, {60, 270, 180}},
      {{-180, 75, 0}, {0, 255, 180}}, {{135, 90, 0}, {45, 270, 180}},  {{180, -90, 0}, {0, 90, 180}},
      {{0, 0, 0}, {0, 0, 0}},         {{-90, 30, 0}, {270, 30, 0}},    {{10, 20, 30}, {10, 20, 30}},
      {{-0.0001f, 0, 0}, {0, 0, 0}},  {{0, -0.5f, 0}, {0, 359.5f, 0}},
  };
  for (const Case& c : cases) {
    const std::string what =
        "(" + std::to_string(c.in.x) + ", " + std::to_string(c.in.y) + ", " + std::to_string(c.in.z) + ")";
    const Vec3 e = quatToEuler(eulerToQuat(c.in));
    expectAngles(e, c.out, what);
    // expectAngles takes 360 for 0, so the range from 0 up to but not including 360 needs its own
    // check.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0) << what;
      EXPECT_LT(e[i], 360) << what;
    }
  }
}

TEST(Rotation, RoundTripsAwayFromTheLock) {
  // Pitch stops 5 degrees short of the lock at 90, on both sides.
  for (float x = -85; x <= 85; x += 17)
    for (float y = 0; y < 360; y += 45)
      for (float z = 0; z < 360; z += 60) {
        const Quat q = eulerToQuat({x, y, z});
        const Quat back = eulerToQuat(quatToEuler(q));
        // q and -q are the same rotation, hence the absolute value. The bound lets the two differ
        // by about half a degree.
        EXPECT_GT(std::fabs(glm::dot(q, back)), 0.99999f) << x << " " << y << " " << z;
      }
}

TEST(Rotation, HalfwayBetweenTwoLockedDoorRotationsStaysLocked) {
  const Quat a = eulerToQuat({90, 180, 0}), b = eulerToQuat({90, 270, 0});
  expectAngles(quatToEuler(nlerpClamped(a, b, 0.5f)), {90, 225, 0}, "halfway");
}

TEST(Rotation, NlerpLimitsItsFactorAndSlerpIsUnitary) {
  const Quat a = eulerToQuat({0, 0, 0}), b = eulerToQuat({0, 90, 0});
  // Factors of 7 and -1 act as 1 and 0, giving the end rotations themselves.
  EXPECT_GT(std::fabs(glm::dot(nlerpClamped(a, b, 7), b)), 0.99999f);
  EXPECT_GT(std::fabs(glm::dot(nlerpClamped(a, b, -1), a)), 0.99999f);
  expectAngles(quatToEuler(slerpClamped(a, b, 0.5f)), {0, 45, 0}, "slerp");
}

TEST(Rotation, AxesAndLookRotationFollowTheLeftHandedWorld) {
  const Quat yaw = eulerToQuat({0, 90, 0});
  EXPECT_NEAR(forwardOf(yaw).x, 1, 1e-5);  // turning right about y brings forward to +x
  const Quat pitch = eulerToQuat({30, 0, 0});
  EXPECT_LT(forwardOf(pitch).y, 0);  // a positive pitch looks down
  const Quat look = lookRotation({1, 0, 0});
  EXPECT_NEAR(forwardOf(look).x, 1, 1e-5);
  EXPECT_NEAR(upOf(look).y, 1, 1e-5);
  // Quat(1, 0, 0, 0) has w first and is the identity, so the 30 degree turn is all that reads
  // back.
  expectAngles(quatToEuler(rotateLocal(Quat(1, 0, 0, 0), {0, 1, 0}, 30)), {0, 30, 0}, "rotateLocal");
}

TEST(NumberText, FloatsReadAsTheGameShowsThem) {
  // Seven significant digits at most and no trailing zeros: 14.983333 loses its last digit, and 15
  // has no decimal point.
  const std::pair<float, const char*> cases[] = {{4.25f, "4.25"},         {15, "15"},      {45, "45"},
                                                 {1.0f / 3, "0.3333333"}, {-2.5f, "-2.5"}, {0, "0"},
                                                 {14.983333f, "14.98333"}};
  for (auto [v, text] : cases) EXPECT_EQ(floatText(v), text);
}

}  // namespace
}  // namespace dh
