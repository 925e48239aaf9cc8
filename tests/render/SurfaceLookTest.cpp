// The materials and the baked occlusion as they come out of the renderer: a textured wall shows its
// pattern where a plain one of the same colour is even, and under the same dim light a room's corner
// and the floor under a bed come out darker than the open wall and floor.
#include <algorithm>
#include <cmath>

#include "OffscreenFixture.h"

namespace dh::testing {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A room around the camera (1.5 m above its floor, looking at the back wall): static, so that it is
// baked; lit only by the ambient light.
RenderFrame room(Material backWall) {
  RenderFrame frame = darkFrame();
  frame.ambient = glm::vec3(0.5f);
  std::vector<MeshInstance> statics;
  auto add = [&](glm::vec3 centre, glm::vec3 size, Material m) {
    MeshInstance b = box(centre, size, {0.6f, 0.6f, 0.6f, 1});
    b.material = m;
    statics.push_back(b);
  };
  add({0, -1.6f, 2}, {8, 0.2f, 8}, Material::Flat);  // floor, its surface 1.5 m below the camera
  add({0, 1.6f, 2}, {8, 0.2f, 8}, Material::Flat);   // ceiling
  add({0, 0, 5.1f}, {8, 3, 0.2f}, backWall);         // back wall, 5 m ahead
  add({-2.6f, 0, 2}, {0.2f, 3, 8}, Material::Flat);  // left wall
  frame.statics = staticMeshes(std::move(statics));
  return frame;
}

// Spread of brightness down a column of pixels.
float columnSpread(const PixelImage& image, int x, int y0, int y1) {
  float lo = 255, hi = 0;
  for (int y = y0; y < y1; ++y) lo = std::min(lo, brightness(image, x, y)), hi = std::max(hi, brightness(image, x, y));
  return hi - lo;
}

using SurfaceLookTest = OffscreenTest;

TEST_F(SurfaceLookTest, ATexturedWallShowsItsPatternWhereAPlainOneIsEven) {
  // The back wall's middle, 1 m square around the view's centre: well clear of the corners.
  const PixelImage slabs = render(room(Material::Flagstones), kWidth, kHeight);
  const PixelImage plain = render(room(Material::Flat), kWidth, kHeight);
  EXPECT_GT(columnSpread(slabs, 80, 50, 70), 25.0f) << "slabs and their joints";
  EXPECT_LT(columnSpread(plain, 80, 50, 70), 10.0f) << "film grain only";
  // Textures keep the colour's brightness on average.
  EXPECT_NEAR(meanBrightness(slabs, 80, 60, 8), meanBrightness(plain, 80, 60, 8), 12.0f);
}

TEST_F(SurfaceLookTest, ACornerAndTheFloorUnderABedAreDarkerUnderTheSameLight) {
  // Where the back wall meets the left wall, against the back wall's middle at the same height.
  const PixelImage image = render(room(Material::Flat), kWidth, kHeight);
  const float wall = meanBrightness(image, 80, 80, 2);
  const float corner = meanBrightness(image, 26, 80, 2);
  EXPECT_LT(corner, wall * 0.9f) << "corner " << corner << ", open wall " << wall;

  // Seen from 0.25 m above the floor: the floor under a bed (its underside 0.375 m up) against the
  // open floor as far away beside it.
  RenderFrame low = darkFrame();
  low.ambient = glm::vec3(0.5f);
  low.statics = staticMeshes({box({0, -0.35f, 3}, {8, 0.2f, 8}, {0.6f, 0.6f, 0.6f, 1}),
                              box({-1, 0.15f, 2.6f}, {2, 0.05f, 1.2f}, {0.6f, 0.6f, 0.6f, 1})});
  const PixelImage floor = render(low, kWidth, kHeight);
  auto pixelOf = [](glm::vec3 p) {  // for the camera at the origin looking along +z, 60 degrees high
    const float t = std::tan(glm::radians(30.0f)), aspect = static_cast<float>(kWidth) / kHeight;
    return glm::ivec2((p.x / (p.z * t * aspect) * 0.5f + 0.5f) * kWidth, (0.5f - p.y / (p.z * t) * 0.5f) * kHeight);
  };
  const glm::ivec2 under = pixelOf({-1, -0.25f, 2.6f}), beside = pixelOf({1.4f, -0.25f, 2.6f});
  const float underBed = meanBrightness(floor, under.x, under.y, 2);
  const float open = meanBrightness(floor, beside.x, beside.y, 2);
  EXPECT_LT(underBed, open * 0.8f) << "under the bed " << underBed << ", open floor " << open;
}

TEST_F(SurfaceLookTest, AGameFrameShowsTheSameLookAsAWaitingOneOnceTheLookHasArrived) {
  // The game's frames do not wait for the painted textures and the bake; what arrives must be what a
  // screenshot waits for: every layer in its place, mip levels made, the bake of these meshes.
  const PixelImage waited = render(room(Material::Flagstones), kWidth, kHeight);
  renderer.emplace(LookLoading::InBackground);
  warmUp(room(Material::Flagstones).quality, kWidth, kHeight);
  render(room(Material::Flagstones), kWidth, kHeight);  // starts the bake
  renderer->finishLook();
  const PixelImage arrived = render(room(Material::Flagstones), kWidth, kHeight);
  EXPECT_EQ(arrived.rgba, waited.rgba);
}

}  // namespace
}  // namespace dh::testing
