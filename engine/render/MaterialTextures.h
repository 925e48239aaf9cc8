#pragma once
// The materials on the GPU: every material's texture as one layer of a mipmapped texture array, and
// the scene shader's per-material tables, both written from the rows of Materials.h.
//
// The layers are painted on worker threads, so that neither start-up nor the first frame waits for
// them: until a layer arrives it is plain (the colour as authored). The array's storage is made once,
// whole, so that a driver that compiles shaders for their textures' shape (llvmpipe) compiles them
// once, not again when the painted layers replace the plain ones.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/texgen/Patterns.h"

namespace dh {

class MaterialTextures {
 public:
  static constexpr int kSize = 256;  // texels along each side of a layer
  static constexpr GLint kUnit = 1;  // the texture unit the scene programs sample it from
  MaterialTextures();
  ~MaterialTextures();
  MaterialTextures(const MaterialTextures&) = delete;
  MaterialTextures& operator=(const MaterialTextures&) = delete;
  // Uploads the layers painted since the last call, each with its mip levels; true once every layer
  // is. Cheap when there is nothing new.
  bool update();
  // Waits for the painting and uploads everything.
  void finish();
  void bind() const;

 private:
  void paintLayers();
  void upload(std::size_t layer);

  gl::Texture texture_;
  // Written by the painters: a layer's mip levels, largest first, then its flag; the layer is the
  // renderer's after that.
  std::vector<std::vector<texgen::Texture>> layers_;
  std::unique_ptr<std::atomic<bool>[]> painted_;
  std::atomic<std::size_t> nextLayer_{0};
  std::vector<bool> uploaded_;
  bool complete_ = false;
  std::vector<std::thread> painters_;  // last: they start once everything above exists
};

// The layer of a material (its index in kMaterials), painted afresh (256 KB).
texgen::Texture paintMaterialLayer(std::size_t material);

// GLSL: MATERIALS, the number of them; kSurface[] (highlight, shininess, sheen, albedo) and
// kMapping[] (repeats per metre, whether u follows the face's length), one entry per material.
std::string materialTablesGlsl();

}  // namespace dh
