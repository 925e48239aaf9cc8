// What sound costs: making clips, loading the house with its sources up to the first frame (silent and on
// the sound device, OpenAL's null driver where no other is set), and one frame of the house's sound.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/synth/Synthesize.h"
#include "engine/runtime/AudioScene.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const dh::audio::synth::Recipe& recipe(const std::string& name) {
  for (const auto& r : dh::audio::synth::gameRecipes())
    if (r.name == name) return r;
  std::abort();
}

void BM_MakeClip(benchmark::State& state, const char* name) {
  const auto& r = recipe(name);
  for (auto _ : state) benchmark::DoNotOptimize(dh::audio::synth::synthesize(r));
  state.counters["seconds"] = r.seconds;
}
BENCHMARK_CAPTURE(BM_MakeClip, button, "button")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, footsteps, "footsteps")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, music_menu, "music_menu")->Unit(benchmark::kMillisecond);

dh::HeadlessRuntime house(bool soundDevice) {
  dh::HeadlessOptions options;
  options.runtime.scenePath = DH_SOURCE_DIR "/scenes/house.json";
  options.soundDevice = soundDevice;
  return dh::makeHeadlessRuntime(dh::game::scriptTypes(), options);
}

// Argument: 0 silent, 1 sound device. Everything the game does before its first frame is drawn.
void BM_HouseToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto rt = house(state.range(0) == 1);
    rt->load();
    rt->frame(kFrame);
    state.PauseTiming();
    rt.reset();  // waits for the background clip in hand: not part of the start-up
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HouseToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of the house's sound alone (clocks, positions, listener, device), after every clip is made.
void BM_HouseSoundFrame(benchmark::State& state) {
  auto rt = house(true);
  rt->load();
  dh::AudioScene& sound = *rt.audio;
  for (const std::string& name : sound.mixer().clipNames()) sound.mixer().prefetch(name);
  for (int i = 0; i < 600; ++i) rt->frame(kFrame);
  for (auto _ : state) {
    sound.beforeScripts(kFrame, kFrame);
    sound.afterScripts(kFrame, kFrame);
  }
}
BENCHMARK(BM_HouseSoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("ALSOFT_DRIVERS", "null", 0);  // a machine with a sound card keeps its own
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
