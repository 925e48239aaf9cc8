#pragma once
// The 3-D pass: the static opaque geometry's depth first with a shader that does nothing else, so that
// the costly lighting runs once per pixel (a software rasteriser pays for every shaded layer); then the
// static batches of the floors in view lit, and the moving meshes lit as they lay down their depth;
// then what is translucent. The rooms of the floors above and below show only through openings (a
// stairwell): after the rest of the depth, their batches are drawn only where their bounding boxes
// show (BoxOcclusion), and what moves there is hidden with them. Each draw is lit only by the lights
// that reach it, with a program compiled for as many lights or more and the quality's effects (see
// coveringProgram).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/BoxOcclusion.h"
#include "engine/render/FlushPacing.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/OcclusionVolume.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/StaticBatches.h"

namespace dh {

// Whether a frame waits for the materials' painted textures and the baked occlusion (pictures that
// must be whole: screenshots, tests) or is drawn with what has arrived (the game, whose first frames
// then show plain surfaces, openly lit, for a moment) while, after each frame, one more of the
// programs the frames may come to need is compiled ahead (see warmUp).
enum class LookLoading { InBackground, Wait };

// How the 3-D pass shades. Flat is the benchmark's yardstick: the same draws with a program that only
// writes its colour (no lights, no textures), so that a frame's time can be put beside what its
// geometry and pixel count alone cost.
enum class Shading { Lit, Flat };

struct SceneStats {
  bool drawn = true;  // false for a game frame drawn before the programs it needs are ready: nothing
  int drawCalls = 0;
  std::size_t triangles = 0;
  int lights = 0;
};

class SceneRenderer {
 public:
  // `pacing` (the renderer's) says when to flush between draws.
  SceneRenderer(FlushPacing& pacing, LookLoading loading);
  // Draws into the bound framebuffer, which is width x height pixels with a depth buffer. A game frame
  // (LookLoading::InBackground) that comes before the programs which cover every draw are warm (see
  // warmUp) draws nothing: a driver that compiles at the first draw would hold the first frames for
  // each of them.
  SceneStats draw(const RenderFrame& frame, int width, int height, Shading shading = Shading::Lit);
  // Waits for the textures and the bake of the static meshes last drawn.
  void finishLook();
  // Compiles ahead the next of the programs a frame at `quality` may use, in each drawing state it is
  // used in: a driver that compiles them when first drawn with (llvmpipe, a browser's) then does not
  // stall a frame in play for it. Each call takes one, those that cover every draw first; false once
  // all are ready. Leaves the bound framebuffer and viewport as they were.
  bool warmUp(int quality);

 private:
  struct Uniforms {
    GLint viewProjection, model, normalMatrix, cameraPosition, ambient, lightPosition, lightColor, lightDirection,
        lightCone, lightOpen, fogColor, fogRange, pixelToUv, vignette, grainSteps, time, occlusionScale,
        occlusionOffset;
  };
  // One compiled combination of the quality's effects and a draw's numbers of spot and point lights.
  struct LitProgram {
    LitProgram(unsigned effects, int spots, int points);
    int spots, points;  // the light slots it shades, spot lights first
    ShaderProgram program;
    Uniforms u;
    std::uint64_t frame = 0;              // the frame whose frame-wide values it holds
    std::optional<std::uint32_t> lights;  // which of that frame's lights it holds, one bit each
  };
  // Where a program takes the object's transform.
  struct Transform {
    GLint model, normalMatrix;
  };
  // The flat program, made when first asked for.
  struct FlatProgram {
    FlatProgram();
    ShaderProgram program;
    GLint viewProjection;
    Transform transform;
  };
  // Which program a draw goes through: the lit one, or the benchmark's flat one.
  enum class Pass { Lit, Flat };
  // The frame's chosen lights, spot lights first, packed as the shader takes them.
  struct FrameLights {
    int count = 0;
    int spots = 0;
    std::array<glm::vec4, shaders::kMaxLights> position{}, cone{};
    std::array<glm::vec2, shaders::kMaxLights> open{};  // in a spot slot: a + b * the house's openness
    std::array<glm::vec3, shaders::kMaxLights> color{}, direction{};
    std::array<float, shaders::kMaxLights> halfAngle{};  // spot lights' cones, radians
  };
  // What every lit program of the frame is given.
  struct FrameValues {
    std::uint64_t number = 0;
    unsigned effects = 0;
    int quality = 2;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f}, ambient{0.0f}, fogColor{0.0f};
    glm::vec2 fogRange{0.0f}, pixelToUv{0.0f};
    float time = 0;
    glm::vec3 occlusionScale{0.0f}, occlusionOffset{0.0f};
  };
  LitProgram& litProgram(unsigned effects, int spots, int points);
  // Whether every program warmUp compiles for frames at `quality` is ready.
  bool warm(int quality) const;
  // A game frame lights every draw with at most one spot light through the quality's largest program
  // with one spot slot, the slots its lights leave lit by nothing (which adds exactly nothing), a
  // point light in the spot slot when the point slots are full: one program for each blend state to
  // compile, not one per mix of lights. Measured against one per mix, this costs a few per cent of a
  // frame's time on llvmpipe and saves it eight programs (over a second of the menu's first moments);
  // a light-count loop in one program cost about 14 %. Pictures that wait (screenshots, tests) use the
  // program of each draw's own mix.
  LitProgram& coveringProgram(int spots, int points);
  void prepareFrame(const RenderFrame& frame, const glm::mat4& viewProjection, int width, int height,
                    SceneStats& stats);
  // Makes the lit program for the frame's lights that reach the box (a draw's bounds) current, with
  // those lights; returns where it takes the transform.
  Transform litFor(glm::vec3 boxMin, glm::vec3 boxMax);
  // The same for a moving mesh, by the sphere around it (worked out only for the lit pass).
  Transform litFor(const MeshInstance& m);
  // Either of the two: the box for the lights' ranges, the sphere around it for the spot lights' cones.
  Transform litFor(glm::vec3 boxMin, glm::vec3 boxMax, glm::vec3 centre, float radius);
  void uploadFrameValues(const Uniforms& u) const;
  void uploadLights(const LitProgram& lit, std::uint32_t mask) const;
  // The static batches of the floors in view, the camera's floor first, nearest first.
  std::vector<const StaticBatches::Batch*> batchesInView(const RenderFrame& frame, const class Frustum& view,
                                                         bool translucent) const;
  // Whether a batch is in plain view from the camera's floor (its own floor, no floor, the ceiling);
  // the others show only through openings.
  static bool seenFromFloor(const StaticBatches::Batch& b, int cameraFloor);
  // The opaque batches in view split into those seen from the camera's floor and the rest.
  void splitOpaque(const RenderFrame& frame, const class Frustum& view, std::vector<const StaticBatches::Batch*>& seen,
                   std::vector<const StaticBatches::Batch*>& doubtful) const;
  // Which of the doubtful batches show past the depth laid down so far, by a program bound that takes
  // the transform at `model`; notes the floors whose rooms all stay hidden.
  std::vector<const StaticBatches::Batch*> shownOf(const std::vector<const StaticBatches::Batch*>& doubtful,
                                                   const RenderFrame& frame, GLint model);
  void drawFlat(const RenderFrame& frame, const class Frustum& view, const glm::mat4& viewProjection,
                SceneStats& stats);
  Transform transformFor(Pass pass, const StaticBatches::Batch& b);
  Transform transformFor(Pass pass, const MeshInstance& m);
  void drawBatches(const std::vector<const StaticBatches::Batch*>& batches, Pass pass, SceneStats& stats);
  void drawMoving(const RenderFrame& frame, const class Frustum& view, bool translucent, Pass pass, SceneStats& stats);
  // Moving meshes are drawn on the floors in view, except on a floor whose rooms were all found hidden
  // behind the camera floor's depth this frame.
  bool movingInView(int floor, int cameraFloor) const;

  std::map<unsigned, std::unique_ptr<LitProgram>> lit_;  // by effects, spot and point light counts
  const LitProgram* current_ = nullptr;                  // the lit program in use
  FrameValues values_;
  FrameLights lights_;
  ShaderProgram depthProgram_;
  GLint depthViewProjection_;
  Transform depthTransform_;
  std::unique_ptr<FlatProgram> flat_;
  StaticBatches batches_;
  BoxOcclusion occlusion_;
  FlushPacing& pacing_;
  LookLoading loading_;
  StaticMeshes built_;     // the static list the batches are made of
  bool blending_ = false;  // drawing the blended pass
  bool firstFrame_ = true;
  bool shown_ = false;    // a game frame has drawn the 3-D view: later ones never leave it out
  int warmQuality_ = -1;  // the quality warmUp works through, and how far it is
  std::size_t warmNext_ = 0;
  std::optional<RenderTarget> warmTarget_;            // of the scene target's formats; a pixel
  std::vector<std::unique_ptr<GpuMesh>> warmMeshes_;  // a box with each vertex look, per draw last
  gl::Query warmQuery_;
  std::vector<int> floorsHidden_;  // the floors whose rooms were all hidden this frame
  ShapeCache shapes_;
  MaterialTextures materials_;
  OcclusionVolume occlusionVolume_;
};

}  // namespace dh
