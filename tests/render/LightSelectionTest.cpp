// With a light budget, the lights that matter to the view are kept.
#include <gtest/gtest.h>

#include "engine/render/LightSelection.h"

namespace dh {
namespace {

Light pointLight(glm::vec3 position, float range, int floor = 0) {
  Light l;
  l.position = position;
  l.range = range;
  l.floor = floor;
  return l;
}

class LightSelectionTest : public ::testing::Test {
 protected:
  LightSelectionTest() {
    frame.camera.position = {0, 0, 0};
    frame.camera.farPlane = 60;
    frame.camera.floor = 0;
  }
  std::vector<int> select(int maxLights) {
    const Frustum view(projectionMatrix(frame.camera, 16.0f / 9.0f) * viewMatrix(frame.camera));
    return selectLights(frame, view, maxLights);
  }
  RenderFrame frame;
};

TEST_F(LightSelectionTest, LeavesOutLightsThatCannotShowAndKeepsTheRestInOrder) {
  frame.lights = {
      pointLight({0, 0, 10}, 4),            // 0: ahead
      pointLight({0, 0, 10}, 4, 1),         // 1: the floor above
      pointLight({0, 0, -20}, 4),           // 2: behind, out of reach of the view
      pointLight({0, 0, -3}, 6),            // 3: behind but reaching into the view
      pointLight({2, 0, 5}, 0),             // 4: no range
      pointLight({0, 0, 6}, 4, kAnyFloor),  // 5: belongs to no floor
  };
  Light off = pointLight({0, 0, 4}, 4);
  off.intensity = 0;
  frame.lights.push_back(off);  // 6: switched off
  EXPECT_EQ(select(8), (std::vector<int>{3, 5, 0}));
}

TEST_F(LightSelectionTest, BudgetKeepsTheLightsReachingFurthestPastTheCamera) {
  Light flashlight = pointLight({0.2f, -0.3f, 0.1f}, 15);
  flashlight.type = LightType::Spot;
  frame.lights = {pointLight({0, 0, 30}, 8), pointLight({3, 0, 12}, 8), flashlight, pointLight({-2, 0, 9}, 8)};
  EXPECT_EQ(select(2), (std::vector<int>{2, 3}));
  EXPECT_EQ(select(0), std::vector<int>{});
}

TEST(LightReach, ADrawIsLitOnlyByTheLightsWhoseRangeTouchesItsBox) {
  const glm::vec3 lo{0, 0, 0}, hi{2, 1, 2};
  const struct {
    glm::vec3 position;
    float range;
    bool reaches;
  } cases[] = {
      {{1, 0.5f, 1}, 0.1f, true},   // inside
      {{5, 0.5f, 1}, 3.5f, true},   // beside a face, within range
      {{5, 0.5f, 1}, 3.0f, false},  // exactly at the range: no light there
      {{4, 3, 4}, 3.5f, true},      // off a corner: sqrt(4 + 4 + 4) = 3.46
      {{4, 3, 4}, 3.4f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(lightReachesBox(c.position, c.range, lo, hi), c.reaches) << c.range;
}

TEST(LightReach, ATorchsConeReachesOnlyTheSpheresItsBeamTouches) {
  // A beam along +z, 20 degrees either side of its axis.
  const glm::vec3 apex{0, 0, 0}, along{0, 0, 1};
  const float half = glm::radians(20.0f);
  const struct {
    glm::vec3 centre;
    float radius;
    bool reaches;
  } cases[] = {
      {{0, 0, 5}, 0.5f, true},     // on the axis
      {{0, 0, -5}, 0.5f, false},   // behind
      {{0, 0, 0.2f}, 0.5f, true},  // around the apex
      {{4, 0, 5}, 0.5f, false},    // 38.7 degrees off the axis, 4.5 wide: 34 off at best
      {{4, 0, 5}, 2.5f, true},     // 23 wide: its edge is 15.7 off, inside the beam
      {{0, 1.9f, 5}, 0.2f, true},  // 20.8 off, 2.1 wide
      {{0, 3, 5}, 0.2f, false},    // 31 off, 2 wide
  };
  for (const auto& c : cases)
    EXPECT_EQ(coneReachesSphere(apex, along, half, c.centre, c.radius), c.reaches)
        << c.centre.x << " " << c.centre.y << " " << c.centre.z << " r " << c.radius;
}

}  // namespace
}  // namespace dh
