/*
 * Moves images between PNG files and tightly packed RGBA bytes through stb.
 */
#include "engine/window/PngFile.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace dh {

bool writePng(const std::string& path, const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  // The row stride is width * 4, so rgba must hold width * height * 4 bytes.
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

std::optional<PixelImage> readPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) return std::nullopt;
  // stb was asked for four channels whatever the file holds: 2 by 3 pixels take 24 bytes.
  PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  std::memcpy(image.rgba.data(), data, image.rgba.size());
  stbi_image_free(data);
  return image;
}

}  // namespace dh
