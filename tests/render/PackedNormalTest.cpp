// Normals as the GPU reads them back from GL_INT_2_10_10_10_REV: each component a signed 10-bit field,
// normalised, x in the lowest bits.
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
  }
}

}  // namespace
}  // namespace dh
