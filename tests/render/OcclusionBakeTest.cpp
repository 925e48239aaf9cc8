// The baked occlusion on a small room: open in the middle of its floor, darker into a corner, darker
// still under a table or a piece of furniture, and blind to what does not enclose (rugs, glass,
// clutter).
#include <bit>
#include <memory>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/OcclusionBake.h"
#include "engine/render/ShapeMesh.h"

namespace dh {
namespace {

MeshInstance staticBox(glm::vec3 centre, glm::vec3 size) {
  MeshInstance m;
  m.size = size;
  m.world = glm::translate(glm::mat4(1.0f), centre);
  return m;
}

// A model of a box's surfaces (as a converted piece is triangles), placed as staticBox places a box.
MeshInstance staticModel(glm::vec3 centre, glm::vec3 size) {
  auto model = std::make_shared<MeshModel>();
  appendShape(Shape::Box, size, model->data);
  model->boundsMin = -size * 0.5f;
  model->boundsMax = size * 0.5f;
  MeshInstance m = staticBox(centre, size);
  m.model = std::move(model);
  return m;
}

// A 6 x 6 m room, 3 m high, with a table in its middle; its floor's surface at y = 0.
std::vector<MeshInstance> room() {
  std::vector<MeshInstance> r{
      staticBox({0, -0.1f, 0}, {6, 0.2f, 6}),
      staticBox({0, 3.1f, 0}, {6, 0.2f, 6}),
      staticBox({-3.1f, 1.5f, 0}, {0.2f, 3, 6}),
      staticBox({3.1f, 1.5f, 0}, {0.2f, 3, 6}),
      staticBox({0, 1.5f, -3.1f}, {6, 3, 0.2f}),
      staticBox({0, 1.5f, 3.1f}, {6, 3, 0.2f}),
      staticBox({1.5f, 0.72f, 1.5f}, {1.2f, 0.05f, 0.8f}),  // a table top
  };
  return r;
}

// Openness where a floor spot is sampled: a cell and a half above it.
float floorOpenness(const OcclusionGrid& g, float x, float z) { return g.at({x, 1.5f * OcclusionGrid::kCell, z}); }

TEST(OcclusionBakeTest, CornersAndTheFloorUnderATableAreDarkerThanTheOpenFloor) {
  const OcclusionGrid g = bakeOcclusion(room());
  const float middle = floorOpenness(g, -1.0f, -1.0f);
  const float byWall = floorOpenness(g, -2.6f, -1.0f);
  const float corner = floorOpenness(g, -2.6f, -2.6f);
  const float underTable = floorOpenness(g, 1.5f, 1.5f);
  EXPECT_GT(middle, 0.95f) << "nothing but the floor near it";
  EXPECT_LT(byWall, middle - 0.15f) << "the wall beside it";
  EXPECT_LT(corner, byWall - 0.1f) << "two walls beside it";
  EXPECT_LT(underTable, middle - 0.2f) << "the table top above it";
  EXPECT_EQ(g.at({0, -0.1f, 0}), 0.0f) << "inside the slab";
  EXPECT_EQ(g.at({50, 1, 0}), 1.0f) << "outside the baked house";
}

// A piano's body on legs: the floor under it darkens, its hollow inside is no solid block, and a
// thin leg alone darkens nothing.
TEST(OcclusionBakeTest, AModelEnclosesByItsSurfacesNotByItsBox) {
  const float before = floorOpenness(bakeOcclusion(room()), -1.0f, -1.0f);
  std::vector<MeshInstance> piano = room();
  piano.push_back(staticModel({-1, 0.8f, -1}, {1.4f, 0.6f, 1.2f}));
  const OcclusionGrid g = bakeOcclusion(piano);
  EXPECT_LT(floorOpenness(g, -1.0f, -1.0f), before - 0.2f) << "under the body";
  EXPECT_GT(g.at({-1, 0.875f, -1}), 0.0f) << "inside the body";
  EXPECT_EQ(g.at({-1, 1.1f, -1}), 0.0f) << "in its lid";

  std::vector<MeshInstance> leg = room();
  leg.push_back(staticModel({-1, 0.35f, -1}, {0.04f, 0.7f, 0.04f}));
  EXPECT_FLOAT_EQ(floorOpenness(bakeOcclusion(leg), -1.0f, -1.0f), before);
}

TEST(OcclusionBakeTest, RugsGlassAndClutterDoNotEnclose) {
  const float before = floorOpenness(bakeOcclusion(room()), -1.0f, -1.0f);
  std::vector<MeshInstance> more = room();
  MeshInstance rug = staticBox({-1, 0.01f, -1}, {2, 0, 2});
  rug.shape = Shape::Plane;
  MeshInstance pane = staticBox({-1, 0.6f, -1}, {2, 0.05f, 2});
  pane.color.a = 0.5f;
  MeshInstance cup = staticBox({-1, 0.3f, -1}, {0.1f, 0.1f, 0.1f});
  MeshInstance glassPiece = staticModel({-1, 0.6f, -1}, {2, 0.05f, 2});
  glassPiece.color.a = 0.5f;
  more.insert(more.end(), {rug, pane, cup, glassPiece});
  EXPECT_FLOAT_EQ(floorOpenness(bakeOcclusion(more), -1.0f, -1.0f), before);
}

TEST(OcclusionBakeTest, ItsSidesAreNeverPowersOfTwo) {
  // Boxes 3, 7 and 15 m across come to 16, 32 and 64 cells with the margins; a side of a power of two
  // would have the driver compile the scene's programs again when the bake replaces the open grid.
  const OcclusionGrid g = bakeOcclusion(std::vector{staticBox({0, 0, 0}, {3, 7, 15})});
  for (int axis = 0; axis < 3; ++axis) EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(g.dims[axis]))) << axis;
  EXPECT_GE(g.dims.x, 16);
  EXPECT_EQ(g.openness.size(), static_cast<std::size_t>(g.dims.x) * g.dims.y * g.dims.z);
  EXPECT_EQ(g.at({0, 0, 0}), 0.0f) << "inside the box";
}

TEST(OcclusionBakeTest, NothingStaticLeavesEverythingOpen) {
  const OcclusionGrid g = bakeOcclusion({});
  EXPECT_EQ(g.at({0, 0, 0}), 1.0f);
  EXPECT_EQ(g.openness.size(), 1u);
}

}  // namespace
}  // namespace dh
