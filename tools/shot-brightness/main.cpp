// Prints, for each PNG screenshot given, the look's brightness figure (the median luma of the centre
// third, 0..255) and the median luma of the whole picture; with --shrink DIR, also writes each picture
// at half its size into DIR (each pixel the mean of four, which smooths the film grain away and keeps
// the documentation's pictures small):  shot-brightness [--shrink DIR] FILE.png...
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"
#include "engine/window/PngFile.h"

namespace {

dh::PixelImage halved(const dh::PixelImage& in) {
  dh::PixelImage out{in.width / 2, in.height / 2, {}};
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const int sum = in.at(2 * x, 2 * y)[c] + in.at(2 * x + 1, 2 * y)[c] + in.at(2 * x, 2 * y + 1)[c] +
                        in.at(2 * x + 1, 2 * y + 1)[c];
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string shrinkInto;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--shrink" && i + 1 < argc) shrinkInto = argv[++i];
    else files.push_back(a);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: shot-brightness [--shrink DIR] FILE.png...\n");
    return 2;
  }
  int failed = 0;
  std::printf("%-8s %-8s %s\n", "centre", "whole", "file");
  for (const std::string& file : files) {
    const auto image = dh::readPng(file);
    if (!image) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      failed = 1;
      continue;
    }
    std::printf("%-8.1f %-8.1f %s\n", dh::viewBrightness(*image),
                dh::medianLuma(*image, 0, 0, image->width, image->height), file.c_str());
    if (shrinkInto.empty()) continue;
    const auto to = std::filesystem::path(shrinkInto) / std::filesystem::path(file).filename();
    if (!dh::writePng(to.string(), halved(*image))) {
      std::fprintf(stderr, "cannot write %s\n", to.c_str());
      failed = 1;
    }
  }
  return failed;
}
