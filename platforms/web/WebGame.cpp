#include "platforms/web/WebGame.h"

#include <iostream>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/SceneLoader.h"
#include "engine/runtime/UiScene.h"
#include "engine/sys/web/ReadAhead.h"
#include "platforms/web/PageCanvas.h"

namespace dh::web {

WebGame::WebGame(std::vector<KeyBinding> keys, std::future<HeadlessRuntime> loading, StartupTimes& times)
    : times_(times), keys_(std::move(keys)), loading_(std::move(loading)) {
  view_.emplace();  // compiles the shaders while the scene loads
  times_.mark("renderer");
}

bool WebGame::start() {
  if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  sys::web::dropReadAhead();  // what the loader did not ask for
  try {
    rt_ = loading_.get();
  } catch (const SceneError& e) {
    std::cerr << "dreadhouse: " << e.what() << '\n';
    // clang-format off
    EM_ASM({ Module.gameOver && Module.gameOver('error'); });
    // clang-format on
    return false;
  }
  router_.emplace(*rt_.ui, keys_);
  // A phone or a tablet shows no key hints from the start (a touch would hide them anyway).
  if (EM_ASM_INT({ return matchMedia('(pointer: coarse)').matches ? 1 : 0; }) != 0)
    rt_.ui->system().showKeyHints(false);
  return true;
}

bool WebGame::frame() {
  if (!rt_.runtime) {
    if (!start()) return false;
    if (!rt_.runtime) {  // still loading: the page shows its own loading screen
      warmUp_.beforeScene(*view_, fitCanvasToPage());
      return true;
    }
  }
  const PageCanvas canvas = fitCanvasToPage();
  rt_->setScreenSize(Vec2(canvas.width, canvas.height));
  const bool begun = warmUp_.begun();
  if (!begun) rt_->frame(0);                 // the game's first step, drawn unseen
  if (!warmUp_.done(*view_, rt_, canvas)) {  // the loading screen stays until the GPU is through
    if (!begun) times_.mark("drawn unseen");
    return true;
  }
  const double started = emscripten_get_now();
  const float dt = clock_.begin(started);
  router_->route(queue_.drain(), queue_.keyAxes());
  rt_->frame(dt);
  view_->draw(rt_, {0, canvas.width, canvas.height, canvas.pixelRatio}, clock_.time());
  clock_.worked(emscripten_get_now() - started);
  if (clock_.frames() == 1) {
    times_.mark("first frame");
    times_.report(std::cerr);
    // clang-format off
    EM_ASM({ Module.firstFrame && Module.firstFrame(); });
    // clang-format on
  }
  if (rt_->quitRequested()) {
    // clang-format off
    EM_ASM({ Module.gameOver && Module.gameOver('quit'); });
    // clang-format on
    return false;
  }
  return true;
}

void WebGame::hidden() {
  // The key the desktop window sends when it is left, taken with the page's next frame (a hidden page
  // has none until it is seen again, so the game's time stands still until then anyway).
  if (!rt_.runtime || rt_->prefs().getInt("PauseAway", 1) == 0) return;
  queue_.keyDown(Key::Pause);
  queue_.keyUp(Key::Pause);
}

}  // namespace dh::web
