#pragma once
// The materials on the GPU: every material's texture as one layer of a mipmapped texture array, and
// the scene shader's per-material tables, both written from the rows of Materials.h.
#include <string>
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/texgen/Patterns.h"

namespace dh {

class MaterialTextures {
 public:
  static constexpr int kSize = 256;   // texels along each side of a layer
  static constexpr GLint kUnit = 1;   // the texture unit the scene programs sample it from
  MaterialTextures();
  void bind() const;

 private:
  gl::Texture texture_;
};

// The layer of a material (its index in kMaterials), painted afresh (256 KB).
texgen::Texture paintMaterialLayer(std::size_t material);

// GLSL: MATERIALS, the number of them; kSurface[] (highlight, shininess, sheen, albedo) and
// kMapping[] (repeats per metre, whether u follows the face's length), one entry per material.
std::string materialTablesGlsl();

}  // namespace dh
