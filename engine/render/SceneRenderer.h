#pragma once
// The 3-D pass: static batches of the floors in view, then the moving meshes, then what is translucent.
#include <cstdint>
#include <optional>

#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/StaticBatches.h"

namespace dh {

struct SceneStats {
  int drawCalls = 0;
  std::size_t triangles = 0;
  int lights = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  // Draws into the bound framebuffer, which is width x height pixels with a depth buffer.
  SceneStats draw(const RenderFrame& frame, int width, int height);

 private:
  struct Uniforms {
    GLint viewProjection, model, normalMatrix, cameraPosition, ambient, lightCount, lightPosition, lightColor,
        lightDirection, lightInner, fogColor, fogRange, specular, detail, smoothFog;
  };
  void uploadFrame(const RenderFrame& frame, const glm::mat4& viewProjection, SceneStats& stats);
  void drawBatches(const RenderFrame& frame, const class Frustum& view, bool translucent, SceneStats& stats);
  void drawMoving(const RenderFrame& frame, const class Frustum& view, bool translucent, SceneStats& stats);

  ShaderProgram program_;
  Uniforms u_{};
  StaticBatches batches_;
  std::optional<std::uint64_t> builtVersion_;
  ShapeCache shapes_;
};

}  // namespace dh
