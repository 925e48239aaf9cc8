#pragma once
// The 3-D pass: the opaque geometry's depth first with a shader that does nothing else, so that the
// costly lighting runs once per pixel (a software rasteriser pays for every shaded layer); then the
// static batches of the floors in view and the moving meshes lit; then what is translucent. The lit
// program is compiled once per combination of the quality's effects, when first used.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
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
    GLint viewProjection, model, normalMatrix, cameraPosition, ambient, spotCount, lightCount, lightPosition,
        lightColor, lightDirection, lightCone, fogColor, fogRange, pixelToUv, vignette, grainSteps, time;
  };
  struct LitProgram {
    explicit LitProgram(unsigned effects);
    ShaderProgram program;
    Uniforms u;
  };
  // Where a program takes the object's transform.
  struct Transform {
    GLint model, normalMatrix;
  };
  // The frame's chosen lights, spot lights first, packed as the shader takes them.
  struct FrameLights {
    int count = 0;
    int spots = 0;
    std::array<glm::vec4, shaders::kMaxLights> position{}, cone{};
    std::array<glm::vec3, shaders::kMaxLights> color{}, direction{};
  };
  const LitProgram& litProgram(unsigned effects);
  void uploadFrame(const RenderFrame& frame, const glm::mat4& viewProjection, int width, int height,
                   SceneStats& stats);
  // Uploads the frame's lights that reach the box (a draw's bounds), unless they are already the set.
  void useLightsReaching(glm::vec3 boxMin, glm::vec3 boxMax);
  // `stats` is null for the depth pass, whose draws are not counted.
  void drawBatches(const RenderFrame& frame, const class Frustum& view, bool translucent, Transform t,
                   SceneStats* stats);
  void drawMoving(const RenderFrame& frame, const class Frustum& view, bool translucent, Transform t,
                  SceneStats* stats);

  std::array<std::unique_ptr<LitProgram>, 32> lit_;  // by the effects' bits
  const Uniforms* u_ = nullptr;                       // the frame's program's
  FrameLights lights_;
  std::optional<std::uint32_t> uploadedLights_;  // one bit per frame light
  ShaderProgram depthProgram_;
  GLint depthViewProjection_;
  Transform depthTransform_;
  StaticBatches batches_;
  std::optional<std::uint64_t> builtVersion_;
  ShapeCache shapes_;
};

}  // namespace dh
