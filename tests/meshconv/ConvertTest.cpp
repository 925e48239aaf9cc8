// The converter keeps a model's shape, looks and facing while it meets the face budget, and what it
// writes is a model file the game reads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <stb_image_write.h>

#include "engine/core/ModelFile.h"
#include "tools/meshconv/Convert.h"

namespace dh::meshconv {
namespace {

namespace fs = std::filesystem;

// A finely cut ball (radius 50 cm, centred at x = 100 cm) in material "red", and a box in material
// "tiled" whose texture is half black, half white; the units are centimetres, as in the catalogue.
class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dh-meshconv-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const unsigned char pixels[] = {0, 0, 0, 255, 255, 255};
    stbi_write_png((dir / "tex.png").c_str(), 2, 1, 3, pixels, 6);
    std::ofstream(dir / "m.mtl") << "newmtl red\nKd 1 0 0\nnewmtl tiled\nKd 1 1 0.5\nmap_Kd tex.png\n";
    std::ofstream obj(dir / "m.obj");
    obj << "mtllib m.mtl\nusemtl red\n";
    const int rings = 40, segments = 60;
    for (int r = 0; r <= rings; ++r)
      for (int s = 0; s < segments; ++s) {
        const double polar = std::numbers::pi * r / rings, turn = 2 * std::numbers::pi * s / segments;
        obj << "v " << 100 + 50 * std::sin(polar) * std::cos(turn) << ' ' << 50 * std::cos(polar) << ' '
            << 50 * std::sin(polar) * std::sin(turn) << '\n';
      }
    // Counter-clockwise seen from outside, in the OBJ's right-handed frame.
    auto at = [&](int r, int s) { return r * segments + (s % segments) + 1; };
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s)
        obj << "f " << at(r, s) << ' ' << at(r, s + 1) << ' ' << at(r + 1, s + 1) << ' ' << at(r + 1, s) << '\n';
    obj << "usemtl tiled\n";
    const int first = (rings + 1) * segments + 1;
    for (int i = 0; i < 8; ++i)
      obj << "v " << (i & 1 ? -150 : -250) << ' ' << (i & 2 ? 50 : -50) << ' ' << (i & 4 ? 50 : -50) << '\n';
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
      obj << "f " << first + f[0] << ' ' << first + f[1] << ' ' << first + f[2] << ' ' << first + f[3] << '\n';
  }
  void TearDown() override { fs::remove_all(dir); }
  Model convert(const Options& o) { return convertObj((dir / "m.obj").string(), o); }
  fs::path dir;
};

float signedVolume(const Surface& s) {
  float v = 0;
  for (std::size_t i = 0; i < s.triangles.size(); i += 3)
    v += glm::dot(s.positions[s.triangles[i]],
                  glm::cross(s.positions[s.triangles[i + 1]], s.positions[s.triangles[i + 2]])) /
         6;
  return v;
}

TEST_F(ConvertTest, MeetsTheBudgetKeepingExtentFacingAndLooks) {
  Options o;
  o.faces = 300;
  o.material = "fabric";
  o.surfaceMaterials["tiled"] = "tiles";
  const Model m = convert(o);
  EXPECT_GE(m.sourceFaces, 40u * 60 * 2 - 2 * 60 + 12) << "quads in two triangles, slivers at a pole dropped";
  EXPECT_LE(m.sourceFaces, 40u * 60 * 2 + 12);
  EXPECT_LE(m.faces(), 300u);
  EXPECT_GE(m.faces(), 150u) << "the budget used, not thrown away";
  EXPECT_NEAR(m.size.x, 4.0f, 1e-4f) << "centimetres read as such";
  EXPECT_NEAR(m.size.y, 1.0f, 1e-4f);

  ASSERT_EQ(m.surfaces.size(), 2u);
  const Surface& ball = m.surfaces[0];
  const Surface& box = m.surfaces[1];
  EXPECT_EQ(ball.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(ball.material, "fabric");
  EXPECT_NEAR(box.color.r, 0.5f, 0.01f) << "the MTL colour times the texture's mean";
  EXPECT_NEAR(box.color.b, 0.25f, 0.01f);
  EXPECT_EQ(box.material, "tiles");

  // The game's x runs the other way: the ball, right of the box in the file, ends left of it; the
  // faces still point outwards, and the extent is centred.
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const Surface& s : m.surfaces)
    for (const glm::vec3& p : s.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
  EXPECT_NEAR(lo.x, -2.0f, 0.01f);
  EXPECT_NEAR(hi.x, 2.0f, 0.01f);
  for (const glm::vec3& p : ball.positions) EXPECT_LT(p.x, -0.9f);
  EXPECT_NEAR(signedVolume(ball), 4.0f / 3 * std::numbers::pi_v<float> * 0.125f, 0.08f);
  EXPECT_NEAR(signedVolume(box), 1.0f, 1e-3f);

  // Creases stay sharp (a box keeps its flat faces' normals), curves smooth (a ball's point outward).
  for (const glm::vec3& n : box.normals)
    EXPECT_NEAR(std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}), 1.0f, 1e-3f);
  EXPECT_EQ(box.positions.size(), 24u) << "each corner once per face that meets there";
  for (std::size_t i = 0; i < ball.positions.size(); ++i) {
    const glm::vec3 out = glm::normalize(ball.positions[i] - glm::vec3(-1.5f, 0, 0));
    EXPECT_GT(glm::dot(ball.normals[i], out), 0.9f) << i;
  }
}

TEST_F(ConvertTest, FitsTheAskedSizeTurnedAndWritesAFileTheGameReads) {
  Options o;
  o.faces = 200;
  o.size = {0.7f, 0.2f, 2.0f};
  o.rotation = glm::mat3(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0), glm::vec3(-1, 0, 0));  // x becomes z
  const Model m = convert(o);
  EXPECT_EQ(m.size, o.size);
  const ModelFile back = parseModelText(modelJson(m), "m.json");
  EXPECT_EQ(back.size, o.size);
  ASSERT_EQ(back.surfaces.size(), m.surfaces.size());
  std::size_t triangles = 0;
  glm::vec3 hi(-INFINITY);
  for (const ModelSurface& s : back.surfaces) {
    triangles += s.triangles.size() / 3;
    for (const Vec3& p : s.positions) hi = glm::max(hi, p);
  }
  EXPECT_EQ(triangles, m.faces());
  EXPECT_NEAR(hi.z, 1.0f, 0.01f) << "the long side turned to z, to the asked 2 m";
  EXPECT_NEAR(hi.x, 0.35f, 0.01f);
  EXPECT_THROW(convertObj((dir / "none.obj").string(), o), std::runtime_error);
}

}  // namespace
}  // namespace dh::meshconv
