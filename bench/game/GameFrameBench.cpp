// The game's logic: one frame of every script in play (the interaction controller, the 24 chasers, the
// apparitions, the scares, the player's controls), with the view ray answered at once and through the
// physics world; the runtime's whole frame; and an hour of play headless. In the full house, and in the
// capture test scene, whose interaction controller, menu and 24 chasers are wired without a gap.
#include <unistd.h>

#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/core/FixedRay.h"
#include "engine/core/Runtime.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The scene loaded as a restart after a death loads it: play begins at once; then the first wake-up
// runs out, so that the chasers, the clocks and the view ray are all at work.
const char* const kScenes[] = {DH_SOURCE_DIR "/scenes/house.json", DH_SOURCE_DIR "/tests/scenes/capture-cycle.json"};
const char* const kSceneNames[] = {"house", "capture scene"};

dh::HeadlessRuntime inPlay(int scene) {
  dh::HeadlessOptions options;
  options.runtime.scenePath = kScenes[scene];
  options.runtime.prefsPath =
      (std::filesystem::temp_directory_path() / ("dh-game-bench-" + std::to_string(::getpid()) + ".txt")).string();
  std::filesystem::remove(options.runtime.prefsPath);
  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), options);
  rt->prefsFile().setInt("Giris", 1);
  rt->prefsFile().setInt("Restart", 1);
  rt->load();
  for (int i = 0; i < 6 * 60; ++i) rt->frame(kDt);
  std::filesystem::remove(options.runtime.prefsPath);
  return rt;
}

// Every in-play script's frame step, as the runtime calls them, without the rest of the frame. A step
// that trips over a missing reference ends there, as in the game.
void scriptSteps(const dh::Runtime& rt) {
  for (dh::Script* s : rt.scriptsInOrder()) {
    if (!s->enabled() || !s->object().activeInHierarchy()) continue;
    try {
      s->update();
    } catch (const std::exception&) {}
  }
}

void BM_GameLogicFrame(benchmark::State& state) {
  const bool physicsRay = state.range(1) != 0;
  auto rt = inPlay(static_cast<int>(state.range(0)));
  std::optional<dh::FixedRay> noHit;  // answered at once
  if (!physicsRay) noHit.emplace(*rt).none();
  for (auto _ : state) scriptSteps(*rt);
  state.SetLabel(std::string(kSceneNames[state.range(0)]) +
                 (physicsRay ? ", view ray through the physics world" : ", view ray answered at once"));
  state.counters["scripts"] = static_cast<double>(rt->scriptsInOrder().size());
  state.counters["faults"] = static_cast<double>(rt->faults().size());
}
BENCHMARK(BM_GameLogicFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_GameFrame(benchmark::State& state) {
  auto rt = inPlay(static_cast<int>(state.range(0)));
  for (auto _ : state) rt->frame(kDt);
  state.SetLabel(kSceneNames[state.range(0)]);
}
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One hour of play at 60 frames a second through the headless runtime, load included.
void BM_HourOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    auto rt = inPlay(0);
    for (int i = 0; i < 60 * 60 * 60; ++i) rt->frame(kDt);
    benchmark::DoNotOptimize(rt->frameCount());
  }
}
BENCHMARK(BM_HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
