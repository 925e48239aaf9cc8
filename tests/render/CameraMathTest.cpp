// The left-handed camera: +x is right on screen, +y up, +z ahead; the view volume culls what it should.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraMath.h"

namespace dh {
namespace {

glm::vec3 toNdc(const CameraView& camera, glm::vec3 p) {
  const glm::vec4 clip = projectionMatrix(camera, 1.0f) * viewMatrix(camera) * glm::vec4(p, 1.0f);
  return glm::vec3(clip) / clip.w;
}

CameraView camera(glm::vec3 position, glm::quat rotation = {1, 0, 0, 0}) {
  CameraView c;
  c.position = position;
  c.rotation = rotation;
  c.fovDegrees = 90;
  c.nearPlane = 0.1f;
  c.farPlane = 50;
  return c;
}

TEST(CameraMathTest, ScreenDirectionsFollowTheWorldAxes) {
  const CameraView c = camera({1, 2, 3});
  const glm::vec3 ahead = toNdc(c, {1, 2, 8});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_GT(ahead.z, -1.0f);
  EXPECT_LT(ahead.z, 1.0f);
  EXPECT_NEAR(toNdc(c, {3, 2, 5}).x, 1.0f, 1e-5f);           // 45 degrees right: the right edge
  EXPECT_NEAR(toNdc(c, {1, 4, 5}).y, 1.0f, 1e-5f);           // 45 degrees up: the top edge
  EXPECT_LT(toNdc(c, {1, 2, 4}).z, toNdc(c, {1, 2, 20}).z);  // nearer is smaller depth
}

TEST(CameraMathTest, TurningRightAboutYLooksAlongX) {
  const CameraView c = camera({0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const glm::vec3 p = toNdc(c, {5, 0, 0});
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  EXPECT_NEAR(toNdc(c, {5, 0, -5}).x, 1.0f, 1e-5f);  // -z is now on the right
}

TEST(CameraMathTest, FrustumKeepsWhatIsInViewAndCullsTheRest) {
  const CameraView c = camera({0, 0, 0});
  const Frustum f(projectionMatrix(c, 1.0f) * viewMatrix(c));
  EXPECT_TRUE(f.intersectsSphere({0, 0, 10}, 0.5f));
  EXPECT_FALSE(f.intersectsSphere({0, 0, -10}, 0.5f));  // behind
  EXPECT_TRUE(f.intersectsSphere({0, 0, -10}, 10.5f));  // reaches round the camera
  EXPECT_FALSE(f.intersectsSphere({0, 0, 60}, 5.0f));   // past the far plane
  EXPECT_FALSE(f.intersectsSphere({20, 0, 5}, 1.0f));   // off to the side
  EXPECT_TRUE(f.intersectsBox({-1, -1, 5}, {1, 1, 6}));
  EXPECT_TRUE(f.intersectsBox({-100, -1, -100}, {100, 1, 100}));  // a floor slab under everything
  EXPECT_FALSE(f.intersectsBox({-1, -1, -6}, {1, 1, -5}));
}

TEST(CameraMathTest, FloorsInViewAndLit) {
  struct Case {
    int floor, camera;
    bool inView, lit;
  };
  const Case cases[] = {{0, 0, true, true},        {1, 0, true, false},    {-1, 0, true, false},
                        {2, 0, false, false},      {-3, -1, false, false}, {kAnyFloor, 2, true, true},
                        {3, kAnyFloor, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(floorInView(c.floor, c.camera), c.inView) << c.floor << " from " << c.camera;
    EXPECT_EQ(floorLit(c.floor, c.camera), c.lit) << c.floor << " from " << c.camera;
  }
}

}  // namespace
}  // namespace dh
