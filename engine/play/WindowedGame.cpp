#include "engine/play/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "engine/core/SceneLoader.h"
#include "engine/play/AwayPause.h"
#include "engine/play/FrameCap.h"
#include "engine/play/GameRuntime.h"
#include "engine/play/GameView.h"
#include "engine/play/GamepadInput.h"
#include "engine/play/InputRouter.h"
#include "engine/play/MouseLook.h"
#include "engine/sys/Sys.h"
#include "engine/window/Window.h"

namespace dh {

namespace {
// A stall (a window drag, a breakpoint) is not let through as one huge step.
constexpr float kLongestStep = 0.1f;

// Ctrl+C or a TERM ends the loop like closing the window, so everything is let go in order.
volatile std::sig_atomic_t interrupted = 0;
extern "C" void onInterrupt(int) { interrupted = 1; }
}  // namespace

int playInWindow(const GameTable& game, const GameOptions& options, std::chrono::steady_clock::time_point started,
                 std::ostream& err) {
  StartupTimes times(started, options.timings);
  auto loading = loadGameRuntime(game.scripts, options, times);
  InputQueue input;
  std::string error;
  const auto window = Window::open({options.size.x, options.size.y, options.fullscreen, "Dreadhouse"}, input, error);
  if (!window) {
    err << "dreadhouse: no window: " << error << " (try --screenshot FILE to render with no display)\n";
    return 1;
  }
  times.mark("window");
  GameView view;
  // The programs the first frames use are compiled while the scene loads.
  const glm::ivec2 framebuffer = window->framebufferSize();
  while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
         view.warmUp({0, framebuffer.x, framebuffer.y})) {}
  times.mark("renderer");
  HeadlessRuntime rt;
  try {
    rt = loading.get();
    // The scene was loaded for the asked size; a window that came out another size (full screen, a
    // tiling window manager) gets it loaded again for its own, as scripts read the screen as they start.
    if (const Vec2 size(window->framebufferSize()); size != Vec2(options.size)) {
      rt->setScreenSize(size);
      rt->load();
    }
  } catch (const SceneError& e) {
    err << "dreadhouse: " << e.what() << '\n';
    return 1;
  }
  InputRouter router(*rt.ui, game.keys);
  MouseLook mouseLook(*rt.ui, [&](bool on) { window->captureCursor(on); });
  AwayPause awayPause;
  GamepadInput pad;
  double last = sys::clockSeconds();
  float clock = 0;
  long frames = 0;
  std::signal(SIGINT, onInterrupt);
  std::signal(SIGTERM, onInterrupt);
  while (!window->shouldClose() && !rt->quitRequested() && !interrupted) {
    window->pollEvents();
    const double now = sys::clockSeconds();
    const float dt = std::min(static_cast<float>(now - last), kLongestStep);
    last = now;
    clock += dt;
    const glm::ivec2 size = window->framebufferSize();
    const bool minimised = size.x <= 0 || size.y <= 0;
    if (!minimised) rt->setScreenSize(Vec2(size));
    std::vector<InputEvent> events = input.drain();
    if (awayPause.onFrame(window->away(), rt->prefs().getInt("PauseAway", 1) != 0, rt->timeScale()))
      events.push_back({.kind = InputKind::KeyDown, .key = Key::Pause});
    events = mouseLook.filter(events);
    glm::vec2 axes = input.keyAxes();
    std::vector<Key> padPresses;
    bool padUsed = false;
    if (const std::optional<PadState> state = window->gamepad()) {
      padUsed = GamepadInput::inUse(*state);
      const Vec2 view = Vec2(window->framebufferSize());
      for (const InputEvent& e : pad.events(*state, view * 0.5f, view.y, dt)) events.push_back(e);
      if (axes == glm::vec2(0.0f)) axes = GamepadInput::walk(*state);
      padPresses = pad.pressed(*state);
    }
    router.route(events, axes);
    for (const Key key : padPresses) router.pressKey(key);
    // After routing: the pad's look drag goes as the mouse's, and a mouse press shows the keys' hints.
    if (padUsed) rt.ui->system().showPadHints();
    if (minimised) continue;
    rt->frame(dt);
    view.draw(rt, {0, size.x, size.y}, clock);
    window->swapBuffers();
    if (const double wait = frameCapWait(now, sys::clockSeconds(), rt->prefs().getInt("FrameCap")); wait > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    if (frames++ == 0) {
      times.mark("first frame");
      times.report(err);
    }
  }
  return 0;
}

}  // namespace dh
