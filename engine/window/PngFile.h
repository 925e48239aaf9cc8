#pragma once
// PNG files of RGBA images (screenshots).
#include <optional>
#include <string>

#include "engine/render/Pixels.h"

namespace dh {

// False when the file cannot be written.
bool writePng(const std::string& path, const PixelImage& image);
// The image as RGBA, or nothing when the file is missing or not an image.
std::optional<PixelImage> readPng(const std::string& path);

}  // namespace dh
