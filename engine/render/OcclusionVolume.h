#pragma once
// The baked occlusion (OcclusionBake) as a 3-D texture the scene shader samples by world position.
#include <span>

#include <glm/glm.hpp>

#include "engine/render/GlObjects.h"
#include "engine/render/RenderFrame.h"

namespace dh {

class OcclusionVolume {
 public:
  static constexpr GLint kUnit = 2;  // the texture unit the scene programs sample it from
  OcclusionVolume();
  // Bakes the static meshes' occlusion again and uploads it.
  void rebuild(std::span<const MeshInstance> meshes);
  void bind() const;
  // World position to texture coordinates: position * scale + offset.
  glm::vec3 scale() const { return scale_; }
  glm::vec3 offset() const { return offset_; }

 private:
  gl::Texture texture_;
  glm::vec3 scale_{0.0f}, offset_{0.5f};
};

}  // namespace dh
