// Paints every material's texture as the game does at start-up and reports how long each took, its
// mean factor and its contrast; with a folder, writes each as NAME.png and all of them side by side
// as materials.png (the factor shown as grey, 128 = the colour as authored):
//   texgen [--out DIR] [--tint R G B]
// --tint shows the textures on a colour (0..1, as a scene's "color") instead of as bare factors.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/MaterialTextures.h"
#include "engine/render/Materials.h"
#include "engine/window/PngFile.h"

namespace {

// The layer as the renderer shows it lit by plain white: factor x the colour.
dh::PixelImage shown(const dh::texgen::Texture& t, const float tint[3]) {
  dh::PixelImage image{t.size, t.size, t.rgba};
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c) {
      const float factor = 2.0f * t.rgba[i + c] / 255.0f;
      const float linear = tint[c] * tint[c] * factor;  // colours are authored in sRGB
      image.rgba[i + c] = static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::sqrt(linear)) * 255.0f));
    }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  float tint[3] = {0.7071f, 0.7071f, 0.7071f};  // a factor of 1 shows as mid grey
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--tint" && i + 3 < argc) {
      for (float& c : tint) c = std::strtof(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "usage: texgen [--out DIR] [--tint R G B]\n");
      return 2;
    }
  }
  using Clock = std::chrono::steady_clock;
  std::vector<dh::texgen::Texture> layers;
  std::vector<double> ms;
  for (std::size_t i = 0; i < dh::kMaterials.size(); ++i) {
    const auto start = Clock::now();
    layers.push_back(dh::paintMaterialLayer(i));
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  double total = 0;
  for (const double m : ms) total += m;
  std::printf("%zu materials, %dx%d each, painted in %.1f ms\n", layers.size(), dh::MaterialTextures::kSize,
              dh::MaterialTextures::kSize, total);
  std::printf("%-12s %-8s %-8s %-10s %s\n", "material", "mean", "spread", "repeat (m)", "ms");
  const int n = dh::MaterialTextures::kSize, columns = 7;
  const int rows = static_cast<int>((layers.size() + columns - 1) / columns);
  dh::PixelImage sheet{columns * n, rows * n,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(columns * n) * rows * n * 4)};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const dh::MaterialLook& m = dh::kMaterials[i];
    const auto& t = layers[i];
    double sum = 0, square = 0;
    for (std::size_t p = 0; p < t.rgba.size(); p += 4) {
      const double f = 2.0 * (0.2126 * t.rgba[p] + 0.7152 * t.rgba[p + 1] + 0.0722 * t.rgba[p + 2]) / 255.0;
      sum += f;
      square += f * f;
    }
    const std::size_t pixels = t.rgba.size() / 4;
    const double count = static_cast<double>(pixels), mean = sum / count;
    std::printf("%-12s %-8.3f %-8.3f %-10.2f %.1f\n", std::string(m.name).c_str(), mean,
                std::sqrt(std::max(0.0, square / count - mean * mean)), m.repeat, ms[i]);
    if (out.empty()) continue;
    const dh::PixelImage image = shown(t, tint);
    if (!dh::writePng((std::filesystem::path(out) / (std::string(m.name) + ".png")).string(), image)) {
      std::fprintf(stderr, "cannot write into %s\n", out.c_str());
      return 1;
    }
    const int x0 = static_cast<int>(i % columns) * n, y0 = static_cast<int>(i / columns) * n;
    for (int y = 0; y < n; ++y)
      std::copy_n(&image.rgba[static_cast<std::size_t>(y) * n * 4], n * 4,
                  &sheet.rgba[(static_cast<std::size_t>(y0 + y) * sheet.width + x0) * 4]);
  }
  if (!out.empty() && !dh::writePng((std::filesystem::path(out) / "materials.png").string(), sheet)) return 1;
  return 0;
}
