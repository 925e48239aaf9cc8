// Static meshes merged per floor and rebuilt when a new static list comes; floors out of view are not
// drawn, nor what moves on a floor whose rooms are hidden.
#include "OffscreenFixture.h"
#include "engine/render/StaticBatches.h"

namespace dh::testing {
namespace {

constexpr int kSize = 64;

// A glowing box straight ahead of the camera, so that it shows with no light at all.
MeshInstance glowingBox(int floor, glm::vec3 glow = {0, 1, 0}) {
  MeshInstance m = box({0, 0, 4}, glm::vec3(1.5f), {0, 0, 0, 1});
  m.emissive = glow;
  m.floor = floor;
  return m;
}

glm::vec3 centreColor(const PixelImage& image) {
  const std::uint8_t* p = image.at(kSize / 2, kSize / 2);
  return {p[0], p[1], p[2]};
}

using BatchingTest = OffscreenTest;

TEST_F(BatchingTest, OnlyTheCameraFloorAndItsNeighboursAreDrawn) {
  struct Case {
    int meshFloor;
    bool drawn;
  };
  const Case cases[] = {{0, true}, {1, true}, {-1, true}, {2, false}, {-2, false}, {kAnyFloor, true}};
  for (bool isStatic : {true, false}) {
    for (const Case& c : cases) {
      RenderFrame frame = darkFrame();
      if (isStatic) frame.statics = staticMeshes({glowingBox(c.meshFloor)});
      else frame.meshes = {glowingBox(c.meshFloor)};
      const glm::vec3 color = centreColor(render(frame, kSize, kSize));
      EXPECT_EQ(color.g > 100, c.drawn) << "floor " << c.meshFloor << (isStatic ? " static" : " moving");
    }
  }
}

// Looking straight up at the floor above: its slab is the ceiling, and a glowing room of that floor
// above the slab shows only through an opening in it; so does something moving up there (no draw).
// Whether the room shows is the answer to the frame before (the first frame asks); the benchmark's
// flat frame makes the same draws.
TEST_F(BatchingTest, TheFloorAboveShowsOnlyThroughAnOpeningInTheCeiling) {
  const struct {
    const char* name;
    std::vector<glm::vec3> slabCentres;  // 4 x 4 m slabs at 2 m
    int draws;
    bool glows;
  } cases[] = {
      {"whole ceiling", {{0, 2, 0}}, 1, false},
      {"ceiling with an opening overhead", {{-3, 2, 0}, {3, 2, 0}}, 4, true},
  };
  for (const auto& c : cases) {
    RenderFrame frame = darkFrame();
    frame.camera.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    std::vector<MeshInstance> statics;
    for (glm::vec3 centre : c.slabCentres) {
      MeshInstance slab = box(centre, {c.slabCentres.size() == 1 ? 8.0f : 4.0f, 0.2f, 8.0f}, {0.3f, 0.3f, 0.3f, 1});
      slab.floor = 1;
      statics.push_back(slab);
    }
    MeshInstance room = glowingBox(1);
    room.world = glm::translate(glm::mat4(1.0f), glm::vec3(0, 4, 0));
    statics.push_back(room);
    frame.statics = staticMeshes(std::move(statics));
    MeshInstance walker = glowingBox(1);
    walker.world = glm::translate(glm::mat4(1.0f), glm::vec3(1, 4, 3));
    frame.meshes.push_back(walker);
    // The first frame asks: answered at once or not, a room that shows is drawn.
    if (c.glows) EXPECT_GT(centreColor(render(frame, kSize, kSize)).g, 100) << c.name << ", first frame";
    else render(frame, kSize, kSize);
    const glm::vec3 color = centreColor(render(frame, kSize, kSize));
    EXPECT_EQ(renderer->stats().scene.drawCalls, c.draws) << c.name;
    EXPECT_EQ(color.g > 100, c.glows) << c.name;
    render(frame, kSize, kSize, nullptr, Shading::Flat);
    EXPECT_EQ(renderer->stats().scene.drawCalls, c.draws) << c.name << ", flat";
  }
}

TEST_F(BatchingTest, EachNewStaticListReplacesTheBatches) {
  RenderFrame frame = darkFrame();
  frame.statics = staticMeshes({glowingBox(0, {0, 1, 0})});
  EXPECT_GT(centreColor(render(frame, kSize, kSize)).g, 100);
  EXPECT_EQ(renderer->stats().scene.drawCalls, 1);
  EXPECT_GT(centreColor(render(frame, kSize, kSize)).g, 100) << "the same list again";

  // The frame lets go of the green list as it takes the red one: the renderer, still holding the
  // green one, cannot meet the red one at the green one's address and take it for the same list.
  frame.statics = staticMeshes({glowingBox(0, {1, 0, 0})});
  const glm::vec3 color = centreColor(render(frame, kSize, kSize));
  EXPECT_GT(color.r, 100);
  EXPECT_LT(color.g, 10);

  frame.statics = nullptr;
  EXPECT_LT(centreColor(render(frame, kSize, kSize)).r, 10) << "no list, no static meshes";
  EXPECT_EQ(renderer->stats().scene.drawCalls, 0);
}

TEST_F(BatchingTest, ManyStaticBoxesOfAFloorShareOneDrawCall) {
  RenderFrame frame = darkFrame();
  // All within one stretch of ground: x from 0.2 to 0.4 short of its far edge, z in the middle of one.
  const float step = (StaticBatches::kChunkSize - 0.6f) / 9.0f;
  std::vector<MeshInstance> statics;
  for (int i = 0; i < 50; ++i) {
    const int column = i % 10, row = i / 10;
    MeshInstance m = box(
        {0.2f + step * static_cast<float>(column), 0.45f * static_cast<float>(row), StaticBatches::kChunkSize * 2.5f},
        glm::vec3(std::min(0.4f, step)));
    statics.push_back(m);
  }
  frame.statics = staticMeshes(std::move(statics));
  frame.meshes.push_back(glowingBox(0));
  render(frame, kSize, kSize);
  EXPECT_EQ(renderer->stats().scene.drawCalls, 2);  // one batch, one moving box
  EXPECT_EQ(renderer->stats().scene.triangles, 51u * 12u);
}

TEST_F(BatchingTest, TranslucentMeshesShowWhatLiesBehind) {
  RenderFrame frame = darkFrame();
  MeshInstance behind = glowingBox(0, {1, 0, 0});
  behind.world[3] = glm::vec4(0, 0, 6, 1);
  MeshInstance glass = box({0, 0, 3}, {3, 3, 0.1f}, {0.2f, 0.2f, 1.0f, 0.5f});
  glass.emissive = {0, 0, 0.6f};
  frame.statics = staticMeshes({glass});
  frame.meshes = {behind};
  const glm::vec3 color = centreColor(render(frame, kSize, kSize));
  EXPECT_GT(color.r, 60);  // the red box through the glass
  EXPECT_GT(color.b, 60);  // and the glass's own glow
}

}  // namespace
}  // namespace dh::testing
