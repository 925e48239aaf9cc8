#pragma once
// Reading a framebuffer back into memory (screenshots, tests).
#include <cstdint>
#include <vector>

#include "engine/render/GlHeaders.h"

namespace dh {

// RGBA bytes, top row first (as image files store them).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// The colour buffer of `framebuffer`, width x height from its bottom-left corner.
PixelImage readPixels(GLuint framebuffer, int width, int height);

// The median luma (Rec. 709 weights on the stored 0..255 values) of the pixels in [x0, x1) x [y0, y1).
float medianLuma(const PixelImage& image, int x0, int y0, int x1, int y1);

// The look's brightness figure of a picture in play: the median luma of its centre third (the middle
// ninth of the picture, where the flashlight's disc and what stands around it are).
float viewBrightness(const PixelImage& image);

}  // namespace dh
