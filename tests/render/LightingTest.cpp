// The look of light in the dark: where a spot light points, fog, glow, the light budget of each quality.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenFixture.h"
#include "engine/render/Quality.h"

namespace dh::testing {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The pixel a world point lands on for cameraAt({0,0,0}) (60 degrees vertical, looking along +z).
glm::ivec2 pixelOf(glm::vec3 p) {
  const float t = std::tan(glm::radians(30.0f));
  const float aspect = static_cast<float>(kWidth) / kHeight;
  const float ndcX = p.x / (p.z * t * aspect);
  const float ndcY = p.y / (p.z * t);
  return {static_cast<int>((ndcX * 0.5f + 0.5f) * kWidth), static_cast<int>((0.5f - ndcY * 0.5f) * kHeight)};
}

Light spotFromCamera(glm::vec3 direction, float coneDegrees = 30) {
  Light spot;
  spot.type = LightType::Spot;
  spot.position = {0, 0, 0};
  spot.direction = direction;
  spot.color = {1, 1, 1};
  spot.intensity = 3;
  spot.range = 20;
  spot.coneAngleDegrees = coneDegrees;
  spot.floor = 0;
  return spot;
}

using LightingTest = OffscreenTest;

TEST_F(LightingTest, SpotLightIsBrightWhereItPointsAndBlackOutsideItsCone) {
  RenderFrame frame = darkFrame();
  frame.meshes.push_back(box({0, 0, 5}, {20, 20, 0.2f}));  // a wall ahead
  frame.lights.push_back(spotFromCamera({0, 0, 1}));
  const PixelImage ahead = render(frame, kWidth, kHeight);

  const glm::ivec2 centre = pixelOf({0, 0, 4.9f});
  EXPECT_GT(meanBrightness(ahead, centre.x, centre.y, 2), 90.0f);
  // 15 degrees either side at 5 m is a circle of 1.34 m: 2.2 m up and 3 m to the side are dark.
  const glm::ivec2 above = pixelOf({0, 2.2f, 4.9f});
  const glm::ivec2 side = pixelOf({-3.0f, 0, 4.9f});
  EXPECT_LT(meanBrightness(ahead, above.x, above.y, 2), 4.0f);
  EXPECT_LT(meanBrightness(ahead, side.x, side.y, 2), 4.0f);
  // The edge is soft: half-way out of the cone is lit, but less than the middle.
  const glm::ivec2 rim = pixelOf({1.1f, 0, 4.9f});
  const float rimLight = meanBrightness(ahead, rim.x, rim.y, 1);
  EXPECT_GT(rimLight, 5.0f);
  EXPECT_LT(rimLight, meanBrightness(ahead, centre.x, centre.y, 1) * 0.7f);

  // Turned to the right (+x), the light follows to the right of the picture.
  frame.lights[0].direction = glm::normalize(glm::vec3(2.5f, 0, 5));
  const PixelImage right = render(frame, kWidth, kHeight);
  const glm::ivec2 rightSpot = pixelOf({2.5f, 0, 4.9f});
  const glm::ivec2 leftSpot = pixelOf({-2.5f, 0, 4.9f});
  EXPECT_GT(meanBrightness(right, rightSpot.x, rightSpot.y, 2), 60.0f);
  EXPECT_LT(meanBrightness(right, leftSpot.x, leftSpot.y, 2), 4.0f);
}

// The largest difference of any channel of any pixel.
int largestDifference(const PixelImage& a, const PixelImage& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
  return most;
}

TEST_F(LightingTest, AGameFrameLightsThroughOneProgramWithSpareLightSlotsAndLooksTheSame) {
  // The game lights every draw through one program with a spot slot and the quality's other slots
  // for point lights (the spare ones dark; a point light in the spot slot when the point slots are
  // full), not one of each draw's own mix: a wall, a box beside it, a pane before them both; lit by a
  // spot light and a lamp, then by as many lamps as the quality shades and no spot light.
  RenderFrame frame = darkFrame();
  frame.meshes.push_back(box({0, 0, 5}, {20, 20, 0.2f}));
  frame.meshes.push_back(box({1.5f, -0.5f, 3.5f}, {0.8f, 0.8f, 0.8f}, {0.7f, 0.5f, 0.3f, 1}));
  frame.meshes.push_back(box({-0.8f, 0, 2.5f}, {1, 1, 0.05f}, {0.5f, 0.6f, 0.8f, 0.5f}));
  const auto lamp = [](glm::vec3 at) {
    Light l;
    l.position = at;
    l.range = 6;
    l.color = {1, 0.8f, 0.5f};
    l.floor = 0;
    return l;
  };
  const int slots = qualitySettings(frame.quality).maxLights;
  std::vector<Light> lamps;
  lamps.reserve(static_cast<size_t>(slots));
  for (int i = 0; i < slots; ++i) lamps.push_back(lamp({-2.0f + 0.8f * static_cast<float>(i), 0.5f, 2.5f}));
  const std::vector<Light> cases[] = {
      {spotFromCamera(glm::normalize(glm::vec3(-0.5f, 0, 1))), lamp({2.5f, 0.5f, 2.5f})},  // left of the box
      lamps,
  };
  for (const std::vector<Light>& lights : cases) {
    SCOPED_TRACE(lights.size());
    frame.lights = lights;
    renderer.emplace(LookLoading::Wait);
    const PixelImage exact = render(frame, kWidth, kHeight);
    renderer.emplace(LookLoading::InBackground);
    renderer->finishLook();
    warmUp(frame.quality, kWidth, kHeight);
    EXPECT_LE(largestDifference(render(frame, kWidth, kHeight), exact), 1);
    EXPECT_GT(meanBrightness(exact, pixelOf({1.5f, -0.5f, 3.1f}).x, pixelOf({1.5f, -0.5f, 3.1f}).y, 1), 10.0f)
        << "a lamp lights the box";
  }
}

TEST_F(LightingTest, AGameFrameBeforeItsProgramsAreReadyShowsTheClearColourAndTheUiOnly) {
  // The first frames of the game come at once, the menu over the clear colour, while the programs
  // that light the 3-D view are compiled a frame at a time; from its first showing it stays.
  RenderFrame frame = darkFrame();
  frame.clearColor = {0.2f, 0.4f, 0.6f};
  frame.meshes.push_back(box({0, 0, 5}, {20, 20, 0.2f}));
  frame.lights.push_back(spotFromCamera({0, 0, 1}));
  ui::DrawList ui;
  ui.screen = {kWidth, kHeight};
  ui.shapes.push_back({{{0, 0}, {20, 20}}, {1, 1, 1, 1}, ui::Shape::Rect});
  ui.batches.push_back({ui::DrawBatch::Kind::Shapes, 0, 1});
  const PixelImage whole = render(frame, kWidth, kHeight, &ui);
  renderer.emplace(LookLoading::InBackground);
  renderer->finishLook();
  const PixelImage first = render(frame, kWidth, kHeight, &ui);
  const std::uint8_t* clear = first.at(kWidth / 2, kHeight / 2);
  EXPECT_EQ((std::array<int, 3>{clear[0], clear[1], clear[2]}), (std::array<int, 3>{51, 102, 153}));
  EXPECT_GT(brightness(first, 10, kHeight - 10), 250) << "the UI";
  EXPECT_GT(brightness(whole, kWidth / 2, kHeight / 2), 60) << "the wall in the spot light";
  int frames = 1;
  for (; frames < 20 && !renderer->stats().scene.drawn; ++frames) render(frame, kWidth, kHeight, &ui);
  EXPECT_LT(frames, 20) << "the 3-D view shows once its programs are compiled, a frame at a time";
  renderer->finishLook();  // the bake of the meshes it drew
  EXPECT_LE(largestDifference(render(frame, kWidth, kHeight, &ui), whole), 1);
  frame.quality = 0;  // another quality's programs are compiled as they are met, not waited for
  EXPECT_GT(brightness(render(frame, kWidth, kHeight, &ui), kWidth / 2, kHeight / 2), 60);
}

TEST_F(LightingTest, FogDarkensFarGeometry) {
  // Two boxes that look the same size, each lit from in front at the same fraction of its light's
  // range: without fog they are equally bright.
  RenderFrame frame = darkFrame();
  auto litBox = [&](glm::vec3 centre, float size, float range) {
    frame.meshes.push_back(box(centre, glm::vec3(size)));
    Light l;
    l.position = centre - glm::vec3(0, 0, range * 0.3f);
    l.range = range;
    l.intensity = 2;
    l.floor = 0;
    frame.lights.push_back(l);
  };
  litBox({-0.8f, 0, 4}, 1.2f, 4);
  litBox({3.2f, 0, 16}, 4.8f, 16);
  const glm::ivec2 nearPixel = pixelOf({-0.8f, 0, 3.4f});
  const glm::ivec2 farPixel = pixelOf({3.2f, 0, 13.6f});

  const PixelImage clear = render(frame, kWidth, kHeight);
  const float nearClear = meanBrightness(clear, nearPixel.x, nearPixel.y, 2);
  const float farClear = meanBrightness(clear, farPixel.x, farPixel.y, 2);
  ASSERT_GT(nearClear, 60.0f);
  EXPECT_NEAR(farClear, nearClear, nearClear * 0.1f);

  frame.fog = {glm::vec3(0.0f), 2.0f, 18.0f};
  for (int quality : {0, 4}) {  // linear and smooth fog
    frame.quality = quality;
    const PixelImage fogged = render(frame, kWidth, kHeight);
    const float nearFog = meanBrightness(fogged, nearPixel.x, nearPixel.y, 2);
    const float farFog = meanBrightness(fogged, farPixel.x, farPixel.y, 2);
    EXPECT_GT(nearFog, nearClear * 0.6f) << "quality " << quality;
    EXPECT_LT(farFog, nearFog * 0.65f) << "quality " << quality;
    EXPECT_LT(farFog, farClear * 0.65f) << "quality " << quality;
  }
}

TEST_F(LightingTest, EmissiveSphereGlowsWithNoLight) {
  RenderFrame frame = darkFrame();
  MeshInstance eye;
  eye.shape = Shape::Sphere;
  eye.size = glm::vec3(1.0f);
  eye.world = glm::translate(glm::mat4(1.0f), {-0.8f, 0, 4});
  eye.color = {0.2f, 0.2f, 0.2f, 1};
  eye.emissive = {1.0f, 0.05f, 0.05f};
  eye.floor = 0;
  MeshInstance plain = eye;
  plain.world = glm::translate(glm::mat4(1.0f), {0.8f, 0, 4});
  plain.emissive = glm::vec3(0.0f);
  frame.meshes = {eye, plain};

  const PixelImage image = render(frame, kWidth, kHeight);
  const glm::ivec2 glowing = pixelOf({-0.8f, 0, 3.5f});
  const std::uint8_t* red = image.at(glowing.x, glowing.y);
  EXPECT_GT(red[0], 150);
  EXPECT_LT(red[1], red[0] / 3);
  EXPECT_LT(red[2], red[0] / 3);
  const glm::ivec2 unlit = pixelOf({0.8f, 0, 3.5f});
  EXPECT_LT(meanBrightness(image, unlit.x, unlit.y, 2), 4.0f);
  EXPECT_LT(meanBrightness(image, kWidth / 2, 10, 2), 4.0f);
}

TEST_F(LightingTest, QualityZeroDrawsAtHalfScaleWithFewerLights) {
  // Four lights, each on its own patch of a wall.
  RenderFrame frame = darkFrame();
  frame.meshes.push_back(box({0, 0, 5}, {20, 20, 0.2f}));
  const std::vector<glm::vec3> patches{{-2.1f, 1, 4.9f}, {-0.7f, 1, 4.9f}, {0.7f, 1, 4.9f}, {2.1f, 1, 4.9f}};
  for (glm::vec3 p : patches) {
    Light l;
    l.position = p - glm::vec3(0, 0, 0.5f);
    l.range = 0.65f;
    l.intensity = 3;
    l.floor = 0;
    frame.lights.push_back(l);
  }
  auto litPatches = [&](const PixelImage& image) {
    int lit = 0;
    for (glm::vec3 p : patches) {
      const glm::ivec2 px = pixelOf(p);
      lit += meanBrightness(image, px.x, px.y, 1) > 20.0f ? 1 : 0;
    }
    return lit;
  };

  frame.quality = 4;
  const PixelImage full = render(frame, kWidth, kHeight);
  EXPECT_EQ(renderer->stats().sceneWidth, kWidth);
  EXPECT_EQ(renderer->stats().sceneHeight, kHeight);
  EXPECT_EQ(litPatches(full), 4);

  frame.quality = 0;
  const PixelImage low = render(frame, kWidth, kHeight);
  EXPECT_EQ(low.width, kWidth);
  EXPECT_EQ(low.height, kHeight);
  EXPECT_EQ(renderer->stats().sceneWidth, kWidth / 2);
  EXPECT_EQ(renderer->stats().sceneHeight, kHeight / 2);
  EXPECT_EQ(renderer->stats().scene.lights, 2);
  EXPECT_EQ(litPatches(low), 2);
}

}  // namespace
}  // namespace dh::testing
