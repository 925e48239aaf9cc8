#pragma once
// Draws a frame: the 3-D view, finished in its own shader, into an offscreen target with a depth buffer
// at the quality's render scale; then that scaled up (or copied, at full scale) into the output by a
// filtered full-screen draw; then the UI over it in screen pixels. Needs a current GL ES 3 context.
#include <memory>
#include <optional>

#include "engine/render/Quality.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/render/UpscalePass.h"

namespace dh {

// Where the frame goes: a framebuffer (0 for a window's own) and its size in pixels. It needs no depth
// buffer, and is best without one (see RenderTarget).
struct OutputTarget {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
  // Output pixels per layout pixel (a browser's device pixel ratio, at least 1): the UI is drawn at every
  // output pixel, the 3-D view's size follows the layout size, so a 3x phone does not draw nine times
  // the 3-D pixels of a 1x screen at the same quality.
  float pixelRatio = 1;
};

struct RenderStats {
  SceneStats scene;
  int sceneWidth = 0;  // the 3-D view's own size, before scaling up
  int sceneHeight = 0;
};

class Renderer {
 public:
  explicit Renderer(LookLoading loading = LookLoading::InBackground);
  Renderer(const Renderer&) = delete;  // the scene pass keeps a reference to its flush pacing
  Renderer& operator=(const Renderer&) = delete;
  // `ui`, when given, is drawn over the finished 3-D view. Shaded flat, the frame is the 3-D pass alone
  // (the benchmark's yardstick), left in the 3-D view's own target: the output is not touched.
  void render(const RenderFrame& frame, const OutputTarget& output, const ui::DrawList* ui = nullptr,
              Shading shading = Shading::Lit);
  const RenderStats& stats() const { return stats_; }
  // Waits for what the 3-D view's look still loads (see SceneRenderer).
  void finishLook() { scene_.finishLook(); }
  // Compiles one more program ahead for frames at `quality` into `output`; false once all are ready.
  // The UI's and the scale-up's come first: the first frame can show the menu with those alone, over
  // the clear colour, while the 3-D view's programs are still to come (see SceneRenderer::warmUp).
  // Leaves the bound framebuffer and viewport as they were.
  bool warmUp(int quality, const OutputTarget& output);

 private:
  // The 3-D view's target for frames at `quality` into `output`.
  RenderTarget& sceneTarget(const QualitySettings& quality, const OutputTarget& output);

  LookLoading loading_;
  bool upscaleWarm_ = false;
  long frames_ = 0;
  int warmQuality_ = -1;  // the quality whose programs are all ready
  FlushPacing pacing_;
  SceneRenderer scene_;
  UiPass ui_;
  UpscalePass upscale_;
  std::optional<RenderTarget> sceneTarget_;
  RenderStats stats_;
};

}  // namespace dh
