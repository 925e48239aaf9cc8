/*
 * Checks that an image survives being written to a PNG and read back, and that failures come back
 * as false or an empty optional.
 */
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/window/PngFile.h"

namespace dh {
namespace {

TEST(PngFileTest, WrittenImageReadsBackWithItsSizeAndPixels) {
  PixelImage image{7, 3, std::vector<std::uint8_t>(std::size_t{7} * 3 * 4)};
  // 37 is odd, so the 84 bytes all differ modulo 256 (i = 7 gives 259, stored as 3); swapped rows,
  // pixels or channels would show.
  for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 37);
  const std::string path = (std::filesystem::temp_directory_path() / "dh_png_roundtrip.png").string();
  ASSERT_TRUE(writePng(path, image));
  const std::optional<PixelImage> back = readPng(path);
  std::remove(path.c_str());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgba, image.rgba);
}

TEST(PngFileTest, UnwritablePathAndMissingFileFail) {
  const PixelImage image{1, 1, {0, 0, 0, 255}};
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", image));
  EXPECT_FALSE(writePng("/tmp/empty.png", PixelImage{}));
  EXPECT_FALSE(readPng("/nonexistent-dir/x.png").has_value());
}

}  // namespace
}  // namespace dh
