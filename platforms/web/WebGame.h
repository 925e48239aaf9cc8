#pragma once
// The game in a browser page: the scene loaded on a thread of its own while the page's WebGL context
// and renderer are made, its first frame drawn once unseen (WarmUp), then one frame per animation frame
// of the browser (the page's thread never waits). The canvas follows the page's size at the device's pixel ratio; a
// hidden page (another tab, the phone locked) pauses the game as a window left on the desktop does, unless the player
// chose otherwise; quitting hands the page back to the shell.
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/play/GameView.h"
#include "engine/play/InputRouter.h"
#include "engine/play/StartupTimes.h"
#include "engine/runtime/Headless.h"
#include "platform/GameTable.h"
#include "platforms/web/FrameClock.h"
#include "platforms/web/PageInput.h"
#include "platforms/web/WarmUp.h"

namespace dh::web {

class WebGame {
 public:
  // `loading` is the scene being loaded on its thread (loadGameRuntime).
  WebGame(std::vector<KeyBinding> keys, std::future<HeadlessRuntime> loading, StartupTimes& times);
  // One browser frame; false once the game is over (quit, or the scene did not load).
  bool frame();
  // The page went out of sight: the game pauses, as the pause button would.
  void hidden();

  Runtime* runtime() { return rt_.runtime.get(); }
  UiScene* ui() { return rt_.ui; }
  const GameView* view() const { return view_ ? &*view_ : nullptr; }
  const FrameClock& clock() const { return clock_; }

 private:
  bool start();

  StartupTimes& times_;
  std::vector<KeyBinding> keys_;
  std::future<HeadlessRuntime> loading_;
  HeadlessRuntime rt_;
  std::optional<GameView> view_;
  std::optional<InputRouter> router_;
  WarmUp warmUp_;
  InputQueue queue_;
  PageInput input_{queue_};
  FrameClock clock_;
};

}  // namespace dh::web
