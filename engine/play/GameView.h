#pragma once
// What the player sees of the runtime: the 3-D scene from the main camera and, over it, the UI.
// Needs a current GL ES 3 context for as long as it lives.
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/play/SceneView.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Headless.h"

namespace dh {

class GameView {
 public:
  explicit GameView(LookLoading loading = LookLoading::InBackground) : renderer_(loading) {}
  // Draws the runtime's current state into `output`. `camera`, when given, replaces the main camera,
  // and the lights that camera objects carry (the player's torch) are carried along with it. Shaded
  // flat, only the 3-D view is drawn (see Renderer).
  void draw(const HeadlessRuntime& game, const OutputTarget& output, float time,
            const std::optional<CameraView>& camera = {}, Shading shading = Shading::Lit);
  // Draws `frame` (the last one, changed: other lights, say) with the same renderer and programs, no UI.
  void redraw(const RenderFrame& frame, const OutputTarget& output) { renderer_.render(frame, output); }
  const RenderFrame& lastFrame() const { return frame_; }
  const RenderStats& stats() const { return renderer_.stats(); }
  void finishLook() { renderer_.finishLook(); }
  // Compiles one more of the programs frames into `output` at the last frame's quality (before any,
  // the default) may use; false once all are ready. The game's frames do one each as they go; a loop
  // with time on its hands (waiting for the scene) does more.
  bool warmUp(const OutputTarget& output) { return renderer_.warmUp(frame_.quality, output); }

 private:
  SceneView scene_;
  Renderer renderer_;
  RenderFrame frame_;
  std::vector<CarriedLight> carried_;
  int drawn_ = 0;  // frames drawn, for handing freed memory back now and then
};

}  // namespace dh
