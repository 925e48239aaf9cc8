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

}  // namespace dh
