// --benchmark: the house rendered along the fixed camera path with the game's logic running.
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/play/CameraPath.h"
#include "engine/play/FrameTimes.h"
#include "engine/play/GameRuntime.h"
#include "engine/play/GameView.h"
#include "engine/play/Offscreen.h"
#include "engine/render/GlInfo.h"
#include "engine/window/OffscreenContext.h"

namespace dh {

namespace {

constexpr int kPathFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The peak resident memory of this process in MiB, from /proc (0 where there is none).
double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> kib;
      break;
    }
  }
  return kib / 1024.0;
}

}  // namespace

int runBenchmark(const GameTable& game, const GameOptions& options, Clock::time_point started,
                 std::ostream& out, std::ostream& err) {
  StartupTimes startup(started, options.timings);
  auto loading = loadGameRuntime(game.scripts, options, startup);
  std::string error;
  const auto context = OffscreenContext::create(error);
  if (!context) {
    err << "dreadhouse: no offscreen OpenGL ES 3 context: " << error << '\n';
    return 1;
  }
  startup.mark("context");
  GameView view;
  const RenderTarget target(options.size.x, options.size.y, RenderTarget::Depth::Without);
  // As the game does: the programs the first frames use are compiled while the scene loads.
  while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready && view.warmUp()) {
  }
  startup.mark("renderer");
  HeadlessRuntime rt;
  try {
    rt = loading.get();
  } catch (const SceneError& e) {
    err << "dreadhouse: " << e.what() << '\n';
    return 1;
  }
  const OutputTarget output{target.framebuffer(), options.size.x, options.size.y};

  // The first frame as the player gets it: the scene's own camera (the menu).
  rt->frame(kFrameSeconds);
  view.draw(rt, output, rt->gameTime());
  glFinish();
  const double startMs = secondsSince(started) * 1000.0;
  startup.mark("first frame");
  startup.report(err);
  // The path is drawn with the whole look: the painted textures and the baked light, which the first
  // frame did not wait for.
  view.finishLook();
  const double lookMs = secondsSince(started) * 1000.0;
  // And the rest of the programs, which the game compiles a frame at a time behind its menu.
  while (view.warmUp()) {
  }
  const double programsMs = secondsSince(started) * 1000.0;

  const std::vector<CameraView> path = benchmarkPath(view.lastFrame().meshes, kPathFrames);
  std::vector<double> times;
  times.reserve(kPathFrames);
  for (int i = 0; i < kPathFrames; ++i) {
    const Clock::time_point t = Clock::now();
    rt->frame(kFrameSeconds);
    std::optional<CameraView> camera;
    if (!path.empty()) camera = path[static_cast<std::size_t>(i) % path.size()];
    view.draw(rt, output, rt->gameTime(), camera);
    glFinish();
    times.push_back(secondsSince(t));
  }
  out << "scene " << options.scenePath << ", " << options.size.x << "x" << options.size.y << ", quality "
      << rt->qualityLevel() << ", " << glRenderer() << '\n';
  std::set<int> floors;
  for (const CameraView& v : path) floors.insert(v.floor);
  out << "frames " << times.size() << ", floors on the path " << floors.size()
      << ", last frame " << view.stats().scene.drawCalls << " draws " << view.stats().scene.triangles << " triangles "
      << view.stats().scene.lights << " lights\n";
  out << "cold start to first frame " << static_cast<int>(startMs) << " ms, to the whole look "
      << static_cast<int>(lookMs) << " ms, every program ready " << static_cast<int>(programsMs) << " ms, peak resident "
      << static_cast<int>(peakResidentMiB()) << " MiB\n";
  out << figuresLine(frameFigures(times)) << '\n';
  return 0;
}

}  // namespace dh
