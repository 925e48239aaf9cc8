#pragma once
// The baked occlusion (OcclusionBake) as a 3-D texture the scene shader samples by world position.
// The bake runs on a worker thread: until it is done the last one stays (at first, open everywhere).
// Every grid it uploads, the first included, is of sides that are no powers of two, so that a driver
// that compiles shaders for their textures' shape (llvmpipe) compiles them once.
#include <future>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObjects.h"
#include "engine/render/OcclusionBake.h"
#include "engine/render/RenderFrame.h"

namespace dh {

class OcclusionVolume {
 public:
  static constexpr GLint kUnit = 2;  // the texture unit the scene programs sample it from
  OcclusionVolume();
  ~OcclusionVolume();
  OcclusionVolume(const OcclusionVolume&) = delete;
  OcclusionVolume& operator=(const OcclusionVolume&) = delete;
  // Starts baking the static meshes' occlusion again (after the bake under way, if there is one);
  // none bakes an open grid.
  void rebuild(StaticMeshes statics);
  // Uploads a finished bake; true when no bake is under way or waiting.
  bool update();
  // Waits for the bakes asked for and uploads the last.
  void finish();
  void bind() const;
  // World position to texture coordinates: position * scale + offset.
  glm::vec3 scale() const { return scale_; }
  glm::vec3 offset() const { return offset_; }

 private:
  void upload(const OcclusionGrid& grid);
  void start(StaticMeshes statics);

  gl::Texture texture_;
  glm::vec3 scale_{0.0f}, offset_{0.5f};
  std::future<OcclusionGrid> baking_;
  std::optional<StaticMeshes> waiting_;  // asked for while a bake was under way
};

}  // namespace dh
