// Normals as the GPU reads them back from GL_INT_2_10_10_10_REV: each component a signed 10-bit field,
// normalised, x in the lowest bits, and the face's along-v mark in the 2-bit fourth.
#include <cstdint>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/GpuMesh.h"

namespace dh {
namespace {

// What GL ES 3 makes of a signed normalised 10-bit field.
float field(std::uint32_t packed, int shift) {
  std::int32_t v = static_cast<std::int32_t>((packed >> shift) & 0x3ffu);
  if (v >= 512) v -= 1024;
  return glm::max(static_cast<float>(v) / 511.0f, -1.0f);
}

// The fourth, a signed normalised 2-bit field.
float fourth(std::uint32_t packed) {
  std::int32_t v = static_cast<std::int32_t>(packed >> 30);
  if (v >= 2) v -= 4;
  return glm::max(static_cast<float>(v), -1.0f);
}

TEST(PackedNormalTest, ReadsBackAsTheNormalWithinAThousandth) {
  const glm::vec3 normals[] = {{1, 0, 0},
                               {0, -1, 0},
                               {0, 0, 1},
                               {-1, 0, 0},
                               glm::normalize(glm::vec3(1, -2, 3)),
                               glm::normalize(glm::vec3(-0.3f, 0.1f, -0.9f))};
  for (const glm::vec3 n : normals) {
    SCOPED_TRACE(testing::Message() << n.x << ' ' << n.y << ' ' << n.z);
    const std::uint32_t packed = packNormal(n);
    const glm::vec3 back(field(packed, 0), field(packed, 10), field(packed, 20));
    EXPECT_LE(glm::length(back - n), 2e-3f);
    EXPECT_EQ(packed >> 30, 0u) << "the fourth field stays 0";
    // The face's along-v mark rides in the fourth field, a signed normalised 2-bit value, without
    // touching the normal.
    const std::uint32_t marked = packNormal(n, true);
    EXPECT_EQ(marked & 0x3fffffffu, packed);
    EXPECT_EQ(fourth(marked), 1.0f);
    EXPECT_EQ(fourth(packed), 0.0f);
  }
}

}  // namespace
}  // namespace dh
