// The scene as the renderer gets it, every frame: the house's shown meshes and lights listed into a
// render frame (no GL needed), with the house standing still and with its game running between frames.
#include <benchmark/benchmark.h>

#include "engine/play/SceneView.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

namespace {

void houseSceneView(benchmark::State& state, bool playing) {
  dh::HeadlessOptions options;
  options.runtime.scenePath = DH_SOURCE_DIR "/scenes/house.json";
  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), options);
  rt->load();
  rt->frame(1.0f / 60);
  dh::SceneView view;
  dh::RenderFrame frame;
  for (auto _ : state) {
    if (playing) {
      state.PauseTiming();
      rt->frame(1.0f / 60);
      state.ResumeTiming();
    }
    view.build(*rt, frame, 0);
    benchmark::DoNotOptimize(frame.meshes.data());
  }
  state.counters["meshes"] = static_cast<double>(frame.meshes.size() + (frame.statics ? frame.statics->size() : 0));
}

void BM_HouseSceneView(benchmark::State& state) { houseSceneView(state, false); }
void BM_HouseSceneViewPlaying(benchmark::State& state) { houseSceneView(state, true); }
BENCHMARK(BM_HouseSceneView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseSceneViewPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
