// --screenshot: the real renderer into an offscreen target, written as a PNG.
#include <fstream>
#include <ostream>

#include "engine/core/SceneLoader.h"
#include "engine/play/GameRuntime.h"
#include "engine/play/GameView.h"
#include "engine/play/Offscreen.h"
#include "engine/runtime/Headless.h"
#include "engine/scenario/Scenario.h"
#include "engine/window/OffscreenContext.h"
#include "engine/window/PngFile.h"

namespace dh {

namespace {
// A fixed step, not the clock: 120 frames hand the game two seconds however long they take to run.
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

// Returns 0 once the PNG is written, 1 when the context, the scene or the write fails, and a
// script's own non-zero code unchanged.
int takeScreenshot(const GameTable& game, const GameOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  // Declared before the render target, so it is destroyed after it: freeing the target's GL
  // objects needs the context.
  const auto context = OffscreenContext::create(error);
  if (!context) {
    err << "dreadhouse: no offscreen OpenGL ES 3 context: " << error << '\n';
    return 1;
  }
  auto rt = makeGameRuntime(game.scripts, options);
  std::optional<Scenario> scenario;  // kept for the frames after it: what it set (the view ray) holds
  try {
    if (!options.scriptPath.empty()) {
      std::ifstream script(options.scriptPath);
      scenario.emplace(*rt, out, uiHooks(rt.ui), std::cerr, game.look);
      // A failing script ends the run before anything is drawn, so no picture is written.
      if (const int code = scenario->run(script, options.scriptPath); code != 0) return code;
    }
    // The script may already have loaded a scene; loading again would start it afresh and lose the
    // state reached.
    if (!rt->loaded()) rt->load();
  } catch (const SceneError& e) {
    err << "dreadhouse: " << e.what() << '\n';
    return 1;
  }
  // These frames come on top of those the script ran. A quit stops them early, but the picture is
  // still taken.
  for (int i = 0; i < options.frames && !rt->quitRequested(); ++i) rt->frame(kFrameSeconds);

  GameView view(LookLoading::Wait);
  const RenderTarget target(options.size.x, options.size.y, RenderTarget::Depth::Without);
  view.draw(rt, {target.framebuffer(), options.size.x, options.size.y}, rt->gameTime());
  if (!writePng(options.screenshotPath, readPixels(target.framebuffer(), options.size.x, options.size.y))) {
    err << "dreadhouse: cannot write " << options.screenshotPath << '\n';
    return 1;
  }
  out << "dreadhouse: " << options.screenshotPath << " (" << options.size.x << "x" << options.size.y << ", "
      << view.stats().scene.drawCalls << " draws, " << view.stats().scene.lights << " lights)\n";
  return 0;
}

}  // namespace dh
