// What peer-export hands Godot: values in the bytes Godot 3's own var2bytes gives them (with the
// length File.get_var reads first), and the house turned into Godot's right-handed world with the
// faces Godot draws.
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "bench/peer/PeerScene.h"
#include "bench/peer/VariantWriter.h"
#include "engine/render/ShapeMesh.h"

namespace dh::peer {
namespace {

// The bytes as hex, a space between words.
std::string hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && i % 4 == 0) out += ' ';
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

template <typename Write>
std::string written(Write write) {
  std::ostringstream out;
  VariantWriter writer(out);
  write(writer);
  return hex(out.str());
}

TEST(PeerExport, ValuesAreWrittenAsGodotEncodesThem) {
  // Each: the length File.get_var reads, then what Godot 3.2.3's var2bytes() gave for the same value.
  using W = VariantWriter&;
  EXPECT_EQ(written([](W w) { w.vec3s(std::vector{glm::vec3(1, 2, 3)}); }),
            "14000000 19000000 01000000 0000803f 00000040 00004040");
  EXPECT_EQ(written([](W w) { w.ints(std::vector{7, 8}); }), "10000000 15000000 02000000 07000000 08000000");
  // Three bytes padded to a whole word.
  EXPECT_EQ(written([](W w) { w.bytes(std::vector<std::uint8_t>{7, 8, 9}); }), "0c000000 14000000 03000000 07080900");
  EXPECT_EQ(written([](W w) { w.colors(std::vector{glm::vec4(1, 0, 0, 1)}); }),
            "18000000 1a000000 01000000 0000803f 00000000 00000000 0000803f");
  EXPECT_EQ(written([](W w) { w.vec2s(std::vector{glm::vec2(1, 2)}); }),
            "10000000 18000000 01000000 0000803f 00000040");
  EXPECT_EQ(written([](W w) { w.reals(std::vector{1.5f}); }), "0c000000 16000000 01000000 0000c03f");
}

MeshInstance box(glm::vec3 position, glm::vec3 size, float turnDegrees) {
  MeshInstance m;
  m.shape = Shape::Box;
  m.size = size;
  m.world = glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(turnDegrees), glm::vec3(0, 1, 0));
  m.color = {1, 1, 1, 1};
  return m;
}

// Godot draws a triangle's front when it winds clockwise as seen: in its right-handed world the
// corners' cross product points away from the side it is seen from, into the solid.
void expectFacesOutwardForGodot(const PeerScene::Surface& s, glm::vec3 centre) {
  ASSERT_EQ(s.indices.size() % 3, 0u);
  for (std::size_t t = 0; t < s.indices.size(); t += 3) {
    const glm::vec3 a = s.positions[static_cast<std::size_t>(s.indices[t])];
    const glm::vec3 b = s.positions[static_cast<std::size_t>(s.indices[t + 1])];
    const glm::vec3 c = s.positions[static_cast<std::size_t>(s.indices[t + 2])];
    const glm::vec3 n = s.normals[static_cast<std::size_t>(s.indices[t])];
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "the normal points out of the box";
    EXPECT_LT(glm::dot(glm::cross(b - a, c - a), n), 0.0f) << "clockwise seen from outside";
  }
}

TEST(PeerExport, StaticMeshesAreMirroredWithGodotsFrontFaces) {
  const OcclusionGrid open;
  PeerScene scene(open);
  const std::vector statics{box({0, 1, 3}, {1, 2, 0.5f}, 30)};
  scene.addStatics(statics);
  ASSERT_EQ(scene.meshes().size(), 1u);
  ASSERT_EQ(scene.meshes()[0].surfaces.size(), 1u);
  const PeerScene::Surface& s = scene.meshes()[0].surfaces[0];
  EXPECT_EQ(s.positions.size(), 24u);  // the box's own vertices, each taken once
  for (const glm::vec3& p : s.positions) EXPECT_LT(p.z, -2.0f);
  expectFacesOutwardForGodot(s, {0, 1, -3});
  // Open everywhere and plaster's factor 1: the colour as authored.
  for (const glm::vec4& c : s.colors) EXPECT_EQ(c, glm::vec4(1.0f));
}

TEST(PeerExport, MovingMeshesArePlacedWhereTheyStandInGodotsWorld) {
  const OcclusionGrid open;
  PeerScene scene(open);
  const MeshInstance moving = box({2, 0.5f, -4}, {0.4f, 1, 0.2f}, 70);
  scene.addMoving(std::vector{moving});
  ASSERT_EQ(scene.moving().size(), 1u);
  const PeerScene::Node& node = scene.moving()[0];
  const PeerScene::Surface& s = scene.meshes()[static_cast<std::size_t>(node.mesh)].surfaces.at(0);
  MeshData world;
  appendInstance(moving, world);
  // Triangle by triangle, corner by corner, as our world has them with z turned round.
  ASSERT_EQ(world.indices.size(), s.indices.size());
  for (std::size_t i = 0; i < s.indices.size(); ++i) {
    const glm::vec3 placed(node.transform * glm::vec4(s.positions[static_cast<std::size_t>(s.indices[i])], 1.0f));
    EXPECT_LT(glm::distance(placed, mirrored(world.vertices[world.indices[i]].position)), 1e-4f) << "corner " << i;
  }
  PeerScene::Surface placed = s;
  for (std::size_t i = 0; i < s.positions.size(); ++i) {
    placed.positions[i] = glm::vec3(node.transform * glm::vec4(s.positions[i], 1.0f));
    placed.normals[i] = glm::normalize(glm::mat3(node.transform) * s.normals[i]);
  }
  expectFacesOutwardForGodot(placed, {2, 0.5f, 4});
}

}  // namespace
}  // namespace dh::peer
