#include "engine/render/OcclusionVolume.h"

#include "engine/render/OcclusionBake.h"

namespace dh {

namespace {

void upload(const OcclusionGrid& grid) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_R8, grid.dims.x, grid.dims.y, grid.dims.z, 0, GL_RED, GL_UNSIGNED_BYTE,
               grid.openness.data());
}

}  // namespace

OcclusionVolume::OcclusionVolume() {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
  upload(OcclusionGrid{});  // open everywhere until the first bake
  glActiveTexture(GL_TEXTURE0);
}

void OcclusionVolume::rebuild(std::span<const MeshInstance> meshes) {
  const OcclusionGrid grid = bakeOcclusion(meshes);
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  upload(grid);
  glActiveTexture(GL_TEXTURE0);
  const glm::vec3 extent = glm::vec3(grid.dims) * OcclusionGrid::kCell;
  scale_ = 1.0f / extent;
  offset_ = -grid.origin / extent;
}

void OcclusionVolume::bind() const {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace dh
