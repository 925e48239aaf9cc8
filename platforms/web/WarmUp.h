#pragma once
// The renderer's programs drawn once behind the loading screen, where nobody sees it, before the game
// is shown. A software GPU (the browser's SwiftShader, as on a phone without a usable GPU) builds its
// code for each program and state when a draw first needs it, in the browser's GPU process, and the
// page's thread waits for a frame to be finished when it is put on the screen: met in play, each new
// program held the page for a good part of a second (the first frame, the start of play, where the
// torch's light makes new light counts).
//
// While the scene loads, a small made-up scene is drawn through each lit program the quality's light
// counts need, static and moving, opaque and translucent; once it has loaded, the game's first frame
// (and any light counts the house needs beyond those). Both go into a target of their own, the light counts
// through a one-pixel scissor, and a fence behind them says when the GPU is done: the page's thread asks each frame and
// never waits.
#include <optional>

#include "engine/play/GameView.h"
#include "engine/render/RenderTarget.h"
#include "platforms/web/PageCanvas.h"

namespace dh::web {

class WarmUp {
 public:
  static constexpr double kLongestWaitMs = 10000;
  // A house lights its rooms with point lights, the player's torch is a spot light: the light counts
  // with at most this many spot lights are drawn while it loads, any more once it is there.
  static constexpr int kSpotsWhileLoading = 1;
  WarmUp() = default;
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;
  ~WarmUp();

  // While the scene loads (once; later calls do nothing): the programs, then the made-up scene.
  void beforeScene(GameView& view, const PageCanvas& canvas);
  // Once it has loaded, each browser frame: the first call draws the game as it is (stepped once by the
  // caller), the later ones look at the fence. True once the GPU has finished all (from then on, at once),
  // or after kLongestWaitMs: a GPU that never answers (a lost context) does not keep the game hidden.
  bool done(GameView& view, const HeadlessRuntime& game, const PageCanvas& canvas);
  bool begun() const { return fence_ || done_; }

 private:
  OutputTarget target(const PageCanvas& canvas);

  std::optional<RenderTarget> target_;
  bool lightCounts_ = false;
  GLsync fence_ = nullptr;
  double fenced_ = 0;  // when, on the page's clock
  bool done_ = false;
};

}  // namespace dh::web
