// The materials' painted textures: made the same every time, seamless where they repeat, as bright on
// average as the colour they are laid on, and patterned where the material has a pattern.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MaterialTextures.h"
#include "engine/render/Materials.h"

namespace dh {
namespace {

// The colour factor of a texel (1 = the colour as authored), by luma.
float factor(const texgen::Texture& t, int x, int y) {
  const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * t.size + x) * 4];
  return 2.0f * (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
}

// Mean step between neighbouring columns x and x + 1 (wrapping), over every row.
float columnStep(const texgen::Texture& t, int x) {
  float sum = 0;
  for (int y = 0; y < t.size; ++y) sum += std::abs(factor(t, (x + 1) % t.size, y) - factor(t, x, y));
  return sum / static_cast<float>(t.size);
}

float rowStep(const texgen::Texture& t, int y) {
  float sum = 0;
  for (int x = 0; x < t.size; ++x) sum += std::abs(factor(t, x, (y + 1) % t.size) - factor(t, x, y));
  return sum / static_cast<float>(t.size);
}

TEST(MaterialTexturesTest, EveryLayerIsSeamlessAsBrightAsItsColourAndPatternedUnlessPlain) {
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    const MaterialLook& m = kMaterials[i];
    const texgen::Texture t = paintMaterialLayer(i);
    SCOPED_TRACE(std::string(m.name));
    ASSERT_EQ(t.size, MaterialTextures::kSize);
    float sum = 0, square = 0;
    for (int y = 0; y < t.size; ++y)
      for (int x = 0; x < t.size; ++x) sum += factor(t, x, y), square += factor(t, x, y) * factor(t, x, y);
    const float n = static_cast<float>(t.size * t.size), mean = sum / n;
    EXPECT_NEAR(mean, 1.0f, 0.03f);
    const float spread = std::sqrt(std::max(0.0f, square / n - mean * mean));
    if (m.pattern == texgen::Pattern::Plain) {
      EXPECT_LT(spread, 0.01f);
      continue;
    }
    EXPECT_GT(spread, 0.03f) << "a visible pattern";
    // Across the wrap the texture steps no more than it does between neighbours inside it.
    float inside = 0;
    for (int x = 0; x < t.size - 1; ++x) inside = std::max(inside, columnStep(t, x));
    EXPECT_LE(columnStep(t, t.size - 1), inside * 1.05f) << "seam between the last column and the first";
    inside = 0;
    for (int y = 0; y < t.size - 1; ++y) inside = std::max(inside, rowStep(t, y));
    EXPECT_LE(rowStep(t, t.size - 1), inside * 1.05f) << "seam between the last row and the first";
  }
}

TEST(MaterialTexturesTest, PaintingIsRepeatableAndSeedsDiffer) {
  const texgen::Texture a = texgen::paint(texgen::Pattern::Brick, 64, 7);
  EXPECT_EQ(a.rgba, texgen::paint(texgen::Pattern::Brick, 64, 7).rgba);
  EXPECT_NE(a.rgba, texgen::paint(texgen::Pattern::Brick, 64, 8).rgba);
}

TEST(MaterialTexturesTest, NamesAreUniqueAndFindTheirRow) {
  std::set<std::string_view> names;
  for (const MaterialLook& m : kMaterials) {
    EXPECT_TRUE(names.insert(m.name).second) << m.name;
    EXPECT_EQ(materialNamed(m.name), m.id);
    EXPECT_GT(m.repeat, 0.0f);
  }
  EXPECT_FALSE(materialNamed("Plaster").has_value()) << "names are exact";
  EXPECT_FALSE(materialNamed("").has_value());
}

}  // namespace
}  // namespace dh
