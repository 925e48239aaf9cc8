// --benchmark: the house rendered along the fixed camera path with the game's logic running, and the
// same path drawn flat (see Shading) as the yardstick its frame time is put beside.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/SceneLoader.h"
#include "engine/play/CameraPath.h"
#include "engine/play/FrameTimes.h"
#include "engine/play/GameRuntime.h"
#include "engine/play/GameView.h"
#include "engine/play/Offscreen.h"
#include "engine/render/FrameInFlight.h"
#include "engine/render/GlInfo.h"
#include "engine/window/OffscreenContext.h"

namespace dh {

namespace {

using Clock = std::chrono::steady_clock;

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The number after `field` in a /proc status file (0 where there is none).
double statusField(const std::filesystem::path& file, const std::string& field) {
  std::ifstream status(file);
  std::string key;
  double value = 0;
  while (status >> key) {
    if (key == field) {
      status >> value;
      break;
    }
  }
  return value;
}

// The peak resident memory of this process in MiB, from /proc (0 where there is none).
double peakResidentMiB() { return statusField("/proc/self/status", "VmHWM:") / 1024.0; }

// How often this process's threads have gone to sleep so far (their voluntary context switches): the
// issuing thread's apart from the others'. Each sleep is a hand-over between the issuing thread and
// the rasteriser's threads, and on a busy machine each wake-up waits for a core.
struct Sleeps {
  long issuing = 0, others = 0;
  Sleeps operator-(const Sleeps& o) const { return {issuing - o.issuing, others - o.others}; }
  Sleeps& operator+=(const Sleeps& o) {
    issuing += o.issuing;
    others += o.others;
    return *this;
  }
};

Sleeps sleepsSoFar() {
  Sleeps sleeps;
  const std::string self = std::to_string(::getpid());
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    const auto count = static_cast<long>(statusField(task.path() / "status", "voluntary_ctxt_switches:"));
    (task.path().filename() == self ? sleeps.issuing : sleeps.others) += count;
  }
  return sleeps;
}

}  // namespace

int runBenchmark(const GameTable& game, const GameOptions& options, Clock::time_point started, std::ostream& out,
                 std::ostream& err) {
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
  const OutputTarget output{target.framebuffer(), options.size.x, options.size.y};
  // As the game does: the programs the first frames use are compiled while the scene loads.
  while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready && view.warmUp(output)) {}
  startup.mark("renderer");
  HeadlessRuntime rt;
  try {
    rt = loading.get();
  } catch (const SceneError& e) {
    err << "dreadhouse: " << e.what() << '\n';
    return 1;
  }

  // The first frame as the player gets it: the scene's own camera (the menu).
  rt->frame(kBenchmarkStep);
  view.draw(rt, output, rt->gameTime());
  glFinish();
  const double startMs = secondsSince(started) * 1000.0;
  startup.mark("first frame");
  startup.report(err);
  // The menu's next frames, as the game draws them, one more program compiled ahead each, until the
  // 3-D view shows behind the menu.
  while (!view.stats().scene.drawn) {
    rt->frame(kBenchmarkStep);
    view.draw(rt, output, rt->gameTime());
  }
  glFinish();
  const double shownMs = secondsSince(started) * 1000.0;
  // The path is drawn with the whole look: the painted textures and the baked light, which the first
  // frame did not wait for.
  view.finishLook();
  const double lookMs = secondsSince(started) * 1000.0;
  while (view.warmUp(output)) {}
  const double programsMs = secondsSince(started) * 1000.0;

  const std::vector<CameraView> path = benchmarkPath(view.lastFrame(), kBenchmarkFrames);
  // The path is drawn in blocks, each block lit and then again flat, so that a load that comes and
  // goes weighs on both alike. A block's first frame is not timed: it still waits for the other
  // shading's last frame.
  std::vector<double> lit, flat;
  std::clock_t litCpu = 0, flatCpu = 0;
  Sleeps litSleeps, flatSleeps;
  RenderStats litStats;
  FrameInFlight inFlight;
  for (int first = 0; first < kBenchmarkFrames; first += kBenchmarkBlock) {
    for (const Shading shading : {Shading::Lit, Shading::Flat}) {
      std::vector<double>& times = shading == Shading::Lit ? lit : flat;
      const std::clock_t cpuStart = std::clock();
      const Sleeps sleepsStart = sleepsSoFar();
      Clock::time_point last = Clock::now();
      for (int i = first; i < std::min(first + kBenchmarkBlock, kBenchmarkFrames); ++i) {
        rt->frame(kBenchmarkStep);
        std::optional<CameraView> camera;
        if (!path.empty()) camera = path[static_cast<std::size_t>(i) % path.size()];
        view.draw(rt, output, rt->gameTime(), camera, shading);
        inFlight.endFrame();
        const Clock::time_point now = Clock::now();
        if (i > first) times.push_back(std::chrono::duration<double>(now - last).count());
        last = now;
      }
      inFlight.drain();
      (shading == Shading::Lit ? litCpu : flatCpu) += std::clock() - cpuStart;
      (shading == Shading::Lit ? litSleeps : flatSleeps) += sleepsSoFar() - sleepsStart;
      if (shading == Shading::Lit) litStats = view.stats();
    }
  }
  out << "scene " << options.scenePath << ", " << options.size.x << "x" << options.size.y << ", quality "
      << rt->qualityLevel() << ", 3-D view " << litStats.sceneWidth << "x" << litStats.sceneHeight << ", "
      << glRenderer() << '\n';
  std::set<int> floors;
  for (const CameraView& v : path) floors.insert(v.floor);
  out << "frames " << kBenchmarkFrames << " lit and " << kBenchmarkFrames << " flat, floors on the path "
      << floors.size() << ", last lit frame " << litStats.scene.drawCalls << " draws " << litStats.scene.triangles
      << " triangles " << litStats.scene.lights << " lights\n";
  out << "cold start to first frame " << static_cast<int>(startMs) << " ms, the 3-D view shown "
      << static_cast<int>(shownMs) << " ms, to the whole look " << static_cast<int>(lookMs)
      << " ms, every program ready " << static_cast<int>(programsMs) << " ms, peak resident "
      << static_cast<int>(peakResidentMiB()) << " MiB\n";
  const FrameFigures litFigures = frameFigures(lit), flatFigures = frameFigures(flat);
  auto cpuMs = [](std::clock_t cpu) { return 1000.0 * static_cast<double>(cpu) / CLOCKS_PER_SEC / kBenchmarkFrames; };
  out << "flat 3-D pass: " << figuresLine(flatFigures) << ", cpu-ms " << fixed(cpuMs(flatCpu), 1) << '\n';
  out << "lit frame cpu-ms " << fixed(cpuMs(litCpu), 1) << '\n';
  auto perFrame = [](long count) { return fixed(static_cast<double>(count) / kBenchmarkFrames, 1); };
  out << "sleeps a frame, issuing thread / the others: lit " << perFrame(litSleeps.issuing) << " / "
      << perFrame(litSleeps.others) << ", flat " << perFrame(flatSleeps.issuing) << " / " << perFrame(flatSleeps.others)
      << '\n';
  out << figuresLine(litFigures) << " ratio " << fixed(frameRatio(litFigures, flatFigures), 2) << '\n';
  return 0;
}

}  // namespace dh
