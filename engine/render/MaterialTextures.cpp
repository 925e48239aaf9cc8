#include "engine/render/MaterialTextures.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Materials.h"
#include "engine/sys/Sys.h"

namespace dh {

namespace {

constexpr std::size_t kLayers = kMaterials.size();
constexpr GLsizei kLevels = 9;  // 256 down to 1
static_assert(MaterialTextures::kSize >> (kLevels - 1) == 1, "every mip level down to one texel");

// Enough painters to have the layers before the house is loaded, few enough to leave the loader and
// the driver their cores.
unsigned painterCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

// The next mip level: each texel the mean of the four it covers, as glGenerateMipmap makes them, but on
// a painter's thread: a driver's own mip making may compile a program for it (llvmpipe: 80-120 ms of
// the frame that asks).
texgen::Texture halved(const texgen::Texture& t) {
  texgen::Texture h;
  h.size = t.size / 2;
  h.rgba.resize(static_cast<std::size_t>(h.size) * h.size * 4);
  const auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(t.rgba[(static_cast<std::size_t>(y) * t.size + x) * 4 + c]);
  };
  for (int y = 0; y < h.size; ++y)
    for (int x = 0; x < h.size; ++x)
      for (int c = 0; c < 4; ++c) {
        const unsigned sum =
            at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        h.rgba[(static_cast<std::size_t>(y) * h.size + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return h;
}

}  // namespace

texgen::Texture paintMaterialLayer(std::size_t material) {
  return texgen::paint(kMaterials[material].pattern, MaterialTextures::kSize,
                       1u + 101u * static_cast<unsigned>(material));
}

MaterialTextures::MaterialTextures()
    : layers_(kLayers), painted_(std::make_unique<std::atomic<bool>[]>(kLayers)), uploaded_(kLayers, false) {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kSize, kSize, static_cast<GLsizei>(kLayers));
  // Plain (128: the colour's factor 1) at every level until the painted layers come.
  const std::vector<std::uint8_t> plain(static_cast<std::size_t>(kSize) * kSize * 4, 128);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (GLint level = 0; level < kLevels; ++level)
    for (std::size_t layer = 0; layer < kLayers; ++layer)
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, static_cast<GLint>(layer), kSize >> level, kSize >> level, 1,
                      GL_RGBA, GL_UNSIGNED_BYTE, plain.data());
  // The nearer mip level only: half the texel reads of blending two, which a software rasteriser feels.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glActiveTexture(GL_TEXTURE0);
  for (unsigned i = painterCount(); i > 0; --i) painters_.emplace_back([this] { paintLayers(); });
}

MaterialTextures::~MaterialTextures() {
  nextLayer_ = kLayers;  // the painters finish the layer in hand and stop
  for (std::thread& t : painters_) t.join();
}

void MaterialTextures::paintLayers() {
  for (std::size_t i; (i = nextLayer_++) < kLayers;) {
    std::vector<texgen::Texture> levels{paintMaterialLayer(i)};
    while (levels.back().size > 1) levels.push_back(halved(levels.back()));
    layers_[i] = std::move(levels);
    painted_[i].store(true, std::memory_order_release);
  }
}

void MaterialTextures::upload(std::size_t layer) {
  for (std::size_t level = 0; level < layers_[layer].size(); ++level) {
    const texgen::Texture& t = layers_[layer][level];
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level), 0, 0, static_cast<GLint>(layer), t.size, t.size, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  }
  layers_[layer] = {};  // the driver has its copy
  uploaded_[layer] = true;
}

bool MaterialTextures::update() {
  if (complete_) return true;
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < kLayers; ++i)
    if (!uploaded_[i] && painted_[i].load(std::memory_order_acquire)) upload(i);
  complete_ = std::all_of(uploaded_.begin(), uploaded_.end(), [](bool b) { return b; });
  if (complete_) sys::releaseFreedMemory();  // what the painters worked in
  glActiveTexture(GL_TEXTURE0);
  return complete_;
}

void MaterialTextures::finish() {
  for (std::thread& t : painters_) t.join();
  painters_.clear();
  update();
}

void MaterialTextures::bind() const {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
  glActiveTexture(GL_TEXTURE0);
}

std::string materialTablesGlsl() {
  const std::string n = std::to_string(kMaterials.size());
  std::string surface, mapping;
  char entry[128];
  for (const MaterialLook& m : kMaterials) {
    const char* comma = &m == &kMaterials.back() ? "" : ",";
    std::snprintf(entry, sizeof entry, "vec4(%.4f, %.4f, %.4f, %.4f)%s", m.highlight, m.shininess, m.sheen, m.albedo,
                  comma);
    surface += entry;
    std::snprintf(entry, sizeof entry, "vec2(%.5f, %.1f)%s", 1.0 / m.repeat, m.alongLength ? 1.0 : 0.0, comma);
    mapping += entry;
  }
  return "#define MATERIALS " + n + "\nconst vec4 kSurface[" + n + "] = vec4[" + n + "](" + surface +
         ");\nconst vec2 kMapping[" + n + "] = vec2[" + n + "](" + mapping + ");\n";
}

}  // namespace dh
