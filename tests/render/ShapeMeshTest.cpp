// The shapes are closed, face outwards and have the extent they are asked for, also after transforms.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShapeMesh.h"

namespace dh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Positive for a closed mesh whose faces wind outwards, and its volume then.
float signedVolume(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

// Every face winds the way its vertex normals point.
void expectFacesAgreeWithNormals(const MeshData& mesh, const std::string& what) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const SceneVertex& a = mesh.vertices[mesh.indices[i]];
    const SceneVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const SceneVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << what << " triangle " << i / 3;
    ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f) << what;
  }
}

struct ShapeCase {
  Shape shape;
  const char* name;
  glm::vec3 size;
  float volume;  // of the ideal shape; the mesh approximates round ones
  float tolerance;
};

class ShapeMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeMeshTest, ClosedOutwardAndOfTheAskedExtent) {
  const ShapeCase& c = GetParam();
  MeshData mesh;
  appendShape(c.shape, c.size, mesh);
  ASSERT_FALSE(mesh.indices.empty());
  expectFacesAgreeWithNormals(mesh, c.name);
  EXPECT_NEAR(signedVolume(mesh), c.volume, c.volume * c.tolerance) << c.name;

  glm::vec3 min(INFINITY), max(-INFINITY);
  for (const SceneVertex& v : mesh.vertices) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(max[axis], c.size[axis] * 0.5f, 1e-4f) << c.name << " axis " << axis;
    EXPECT_NEAR(min[axis], -c.size[axis] * 0.5f, 1e-4f) << c.name << " axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeMeshTest,
    ::testing::Values(
        ShapeCase{Shape::Box, "box", {0.4f, 2.0f, 1.2f}, 0.96f, 1e-4f},
        ShapeCase{Shape::Cylinder, "cylinder", {0.6f, 1.5f, 0.6f}, kPi * 0.09f * 1.5f, 0.03f},
        ShapeCase{Shape::Cone, "cone", {1.0f, 2.0f, 1.0f}, kPi * 0.25f * 2.0f / 3.0f, 0.03f},
        ShapeCase{Shape::Sphere, "sphere", {1.0f, 1.0f, 1.0f}, kPi / 6.0f, 0.06f},
        ShapeCase{Shape::Sphere, "ellipsoid", {0.5f, 2.0f, 1.0f}, kPi / 6.0f, 0.06f},
        // A body-sized capsule: a cylinder of 1.2 m between two half-balls of 0.4 m.
        ShapeCase{
            Shape::Capsule, "capsule", {0.8f, 2.0f, 0.8f}, kPi * 0.16f * 1.2f + kPi * 4.0f / 3.0f * 0.064f, 0.05f},
        // Thin ones take few segments and must stay closed and about as big: a limb, an eye
        // (an octagon holds 90 % of its circle).
        ShapeCase{
            Shape::Capsule, "limb", {0.08f, 0.5f, 0.08f}, kPi * 0.0016f * 0.42f + kPi * 4.0f / 3.0f * 0.000064f, 0.13f},
        ShapeCase{Shape::Sphere, "eye", {0.06f, 0.06f, 0.06f}, kPi * 0.000216f / 6.0f, 0.2f},
        ShapeCase{Shape::Cylinder, "rod", {0.03f, 1.0f, 0.03f}, kPi * 0.000225f, 0.1f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Round shapes are cut into fewer segments the thinner they are, so that a figure's limbs and a
// drawer's knobs cost little; a table top keeps the full count.
TEST(ShapeMeshSegmentsTest, ThinRoundShapesTakeFewerTriangles) {
  auto triangles = [](Shape shape, float width) {
    MeshData mesh;
    appendShape(shape, {width, 0.5f, width}, mesh);
    return mesh.triangleCount();
  };
  for (const Shape shape : {Shape::Cylinder, Shape::Sphere, Shape::Capsule, Shape::Cone}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const std::size_t thin = triangles(shape, 0.06f), middling = triangles(shape, 0.2f), wide = triangles(shape, 1.0f);
    EXPECT_LT(thin, middling);
    EXPECT_LT(middling, wide);
    EXPECT_LE(2 * thin, wide);
    EXPECT_EQ(wide, triangles(shape, 3.0f));  // no more than the full count, however wide
  }
}

// A mesh of parts keeps each part's place and look in its vertices, also when it is placed in the
// world as one instance whose own colour would otherwise paint every vertex.
TEST(ShapeMeshModelTest, PartsKeepTheirPlacesAndLooks) {
  MeshInstance body, eye;
  body.shape = Shape::Box;
  body.size = {0.4f, 1.0f, 0.2f};
  body.world = glm::translate(glm::mat4(1.0f), {0, -0.5f, 0});
  body.color = {1, 0, 0, 1};
  body.material = Material::Fabric;
  eye.shape = Shape::Sphere;
  eye.size = glm::vec3(0.1f);
  eye.world = glm::translate(glm::mat4(1.0f), {0.3f, 0.2f, 0});
  eye.emissive = {0, 1, 0};
  eye.material = Material::Flat;
  const MeshModel model = modelOf({body, eye});
  EXPECT_NEAR(model.boundsMin.y, -1.0f, 1e-4f);
  EXPECT_NEAR(model.boundsMax.y, 0.25f, 1e-4f);
  EXPECT_NEAR(model.boundsMax.x, 0.35f, 1e-4f);

  MeshInstance placed;
  placed.model = std::make_shared<const MeshModel>(model);
  placed.world = glm::translate(glm::mat4(1.0f), {10, 0, 0});
  placed.color = {0, 0, 1, 1};
  MeshData world;
  appendInstance(placed, world);
  ASSERT_EQ(world.vertices.size(), model.data.vertices.size());
  ASSERT_EQ(world.indices, model.data.indices);
  expectFacesAgreeWithNormals(world, "placed model");
  for (const SceneVertex& v : world.vertices) {
    const bool onEye = v.position.y > 0.1f;
    EXPECT_EQ(v.position.x > 10.2f, onEye);
    EXPECT_EQ(v.color,
              (onEye ? std::array<std::uint8_t, 4>{255, 255, 255, 255} : std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(v.glow, (onEye ? std::array<std::uint8_t, 4>{0, 255, 0, static_cast<std::uint8_t>(Material::Flat)}
                             : std::array<std::uint8_t, 4>{0, 0, 0, static_cast<std::uint8_t>(Material::Fabric)}));
  }
}

TEST(ShapeMeshPlaneTest, FacesUpAcrossItsExtent) {
  MeshData mesh;
  appendShape(Shape::Plane, {4, 1, 2}, mesh);
  ASSERT_EQ(mesh.triangleCount(), 2u);
  expectFacesAgreeWithNormals(mesh, "plane");
  for (const SceneVertex& v : mesh.vertices) {
    EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(v.position.y, 0.0f);
    EXPECT_EQ(std::abs(v.position.x), 2.0f);
    EXPECT_EQ(std::abs(v.position.z), 1.0f);
  }
}

TEST(ShapeMeshInstanceTest, TransformsKeepFacesOutwardEvenWhenMirrored) {
  const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {3, 1, -2}), 0.7f, glm::vec3(0.3f, 1, 0.2f));
  for (const glm::vec3 scale : {glm::vec3(1, 2, 1), glm::vec3(-1, 1, 1), glm::vec3(1, -0.5f, -2)}) {
    MeshInstance instance;
    instance.shape = Shape::Cylinder;
    instance.size = {0.5f, 1, 0.5f};
    instance.world = glm::scale(turned, scale);
    instance.color = {1, 0.5f, 0, 1};
    instance.emissive = {0, 0, 1};
    instance.material = Material::Wood;
    MeshData mesh;
    appendInstance(instance, mesh);
    expectFacesAgreeWithNormals(mesh, "transformed cylinder");
    // The volume is measured about the origin, which works for any closed mesh wherever it sits.
    const float scaleVolume = std::abs(scale.x * scale.y * scale.z);
    EXPECT_NEAR(signedVolume(mesh), kPi * 0.0625f * scaleVolume, 0.03f * kPi * 0.0625f * scaleVolume);
    const SceneVertex& v = mesh.vertices.front();
    EXPECT_EQ(v.color, (std::array<std::uint8_t, 4>{255, 128, 0, 255}));
    EXPECT_EQ(v.glow, (std::array<std::uint8_t, 4>{0, 0, 255, static_cast<std::uint8_t>(Material::Wood)}));
  }
}

// Where a texture lies on each face: walls upright (u level, v up), level faces along their longer
// side, planes on their own axes, and the flag that lets grain follow a face's length.
TEST(ShapeMeshUvTest, SidesStandUprightAndLevelFacesRunAlongTheirLength) {
  struct Case {
    const char* what;
    Shape shape;
    glm::vec3 size;
    glm::vec3 normal;  // the face looked at; none: a round shape's whole side
    glm::vec2 uRange, vRange;
    float longerUpright;
  };
  const float circumference = 2.0f * kPi * 0.05f;
  const Case cases[] = {
      {"a wall's face", Shape::Box, {4, 3, 0.2f}, {0, 0, 1}, {-2, 2}, {-1.5f, 1.5f}, 0},
      {"the wall's end", Shape::Box, {4, 3, 0.2f}, {1, 0, 0}, {-0.1f, 0.1f}, {-1.5f, 1.5f}, 1},
      {"a board lying along z", Shape::Box, {0.3f, 0.05f, 2}, {0, 1, 0}, {-1, 1}, {-0.15f, 0.15f}, 0},
      {"a plane (a rug, or a picture stood up)", Shape::Plane, {2, 0, 3}, {0, 1, 0}, {-1, 1}, {-1.5f, 1.5f}, 1},
      {"a pole's side", Shape::Cylinder, {0.1f, 1, 0.1f}, {0, 0, 0}, {0, circumference}, {-0.5f, 0.5f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeshData mesh;
    appendShape(c.shape, c.size, mesh);
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    const bool side = c.normal == glm::vec3(0);
    for (const SceneVertex& v : mesh.vertices) {
      if (side ? std::abs(v.normal.y) > 0.5f : glm::dot(v.normal, c.normal) < 0.5f) continue;
      lo = glm::min(lo, glm::vec2(v.uv));
      hi = glm::max(hi, glm::vec2(v.uv));
      EXPECT_EQ(v.uv.z, c.longerUpright);
    }
    EXPECT_NEAR(lo.x, c.uRange.x, 1e-4f);
    EXPECT_NEAR(hi.x, c.uRange.y, 1e-4f);
    EXPECT_NEAR(lo.y, c.vRange.x, 1e-4f);
    EXPECT_NEAR(hi.y, c.vRange.y, 1e-4f);
  }
}

}  // namespace
}  // namespace dh
