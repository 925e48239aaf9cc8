/*
 * Copies a framebuffer's colours into memory and measures how bright a region of such a picture
 * is, viewBrightness being medianLuma over fixed bounds.
 */
#include "engine/render/Pixels.h"

#include <algorithm>

namespace dh {

// Leaves `framebuffer` bound and the pack alignment at 1, so callers bind their own target again
// before drawing.
PixelImage readPixels(GLuint framebuffer, int width, int height) {
  PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL reads bottom row first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Swaps each row with its mirror; with an odd height the middle one stays put: of 5 rows, 0 and
  // 4 swap, then 1 and 3.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  }
  return image;
}

// The rectangle must lie inside the image, as at() checks no bounds; an empty one gives 0.
float medianLuma(const PixelImage& image, int x0, int y0, int x1, int y1) {
  std::vector<float> luma;
  luma.reserve(static_cast<std::size_t>(std::max(0, (x1 - x0) * (y1 - y0))));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = image.at(x, y);
      luma.push_back(0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]);
    }
  if (luma.empty()) return 0;
  const auto middle = luma.begin() + static_cast<std::ptrdiff_t>(luma.size() / 2);
  // A partial sort is enough to place the middle value. An even count takes the upper of the two
  // middle ones: of 4 values, the third smallest.
  std::nth_element(luma.begin(), middle, luma.end());
  return *middle;
}

float viewBrightness(const PixelImage& image) {
  return medianLuma(image, image.width / 3, image.height / 3, image.width * 2 / 3, image.height * 2 / 3);
}

}  // namespace dh
