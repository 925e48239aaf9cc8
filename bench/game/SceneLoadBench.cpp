// Loading the house as the game starts it: the scene file read into objects, components and recorded
// scripts; and the whole runtime's load (physics, UI, silent sound, scripts made, wired and started),
// which the game runs on its own thread while the window opens. The font is baked once before.
#include <benchmark/benchmark.h>

#include "engine/core/SceneLoader.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

namespace {

const char* const kHouse = DH_SOURCE_DIR "/scenes/house.json";

void BM_ParseHouse(benchmark::State& state) {
  for (auto _ : state) {
    dh::LoadedScene scene = dh::parseScene(kHouse, dh::game::scriptTypes(), nullptr);
    benchmark::DoNotOptimize(scene.objects.size());
  }
}
BENCHMARK(BM_ParseHouse)->Unit(benchmark::kMillisecond);

void BM_LoadHouse(benchmark::State& state) {
  dh::HeadlessOptions options;
  options.runtime.scenePath = kHouse;
  for (auto _ : state) {
    auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), options);
    rt->load();
    benchmark::DoNotOptimize(rt->objects().size());
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadHouse)->Unit(benchmark::kMillisecond);

}  // namespace
