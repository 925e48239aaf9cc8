#include "engine/render/MaterialTextures.h"

#include <cstdio>

#include "engine/render/Materials.h"

namespace dh {

texgen::Texture paintMaterialLayer(std::size_t material) {
  return texgen::paint(kMaterials[material].pattern, MaterialTextures::kSize, 1u + 101u * static_cast<unsigned>(material));
}

MaterialTextures::MaterialTextures() {
  // Painted and uploaded one layer at a time: no more than one is ever held in memory.
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, static_cast<GLsizei>(kMaterials.size()), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (std::size_t i = 0; i < kMaterials.size(); ++i)
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(i), kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    paintMaterialLayer(i).rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // The nearer mip level only: half the texel reads of blending two, which a software rasteriser feels.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glActiveTexture(GL_TEXTURE0);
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
