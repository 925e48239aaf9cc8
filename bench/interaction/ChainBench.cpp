// The view ray's target chain with all 237 rows: the indexed chain against a plain scan of the same
// table in order, for a hit on the last row (the table) and for a hit that matches no row; and the
// controller's whole view-ray step (ray, chain, and on a miss the idle reset).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FixedRay.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace {

using dh::interaction::ChainEntry;

struct Bench {
  dh::HeadlessRuntime rt;
  dh::Raycasthit* r = nullptr;

  Bench() {
    dh::HeadlessOptions o;
    o.runtime.scenePath = DH_SOURCE_DIR "/bench/interaction/chain.json";
    o.runtime.prefsPath =
        (std::filesystem::temp_directory_path() / ("dreadhouse-chain-bench-" + std::to_string(::getpid()))).string();
    rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), std::move(o));
    rt->load();
    r = static_cast<dh::Raycasthit*>(rt->findScript(dh::Raycasthit::type()));
  }
  ~Bench() { std::filesystem::remove(rt->options().prefsPath); }
};

Bench& bench() {
  static Bench b;
  return b;
}

// What the chain was before it had an index: every row in order, name or tag compared first.
bool scan(dh::Raycasthit& r, const std::string& name, const std::string& tag, float distance) {
  for (const ChainEntry& e : dh::interaction::targetChain().entries()) {
    if ((e.byTag ? tag : name) != e.key || !e.reaches(distance)) continue;
    if (e.guard && !e.guard(r, e.arg)) continue;
    e.effect(r, e.arg);
    return true;
  }
  return false;
}

const std::string kNoName = "Wall";
const std::string kUntagged = "Untagged";
const std::string kTable = "Masa";

void IndexedLastRow(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(dh::interaction::targetChain().take(*b.r, kTable, kTable, 1.0f));
}
void ScanLastRow(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(scan(*b.r, kTable, kTable, 1.0f));
}
// The last row's key beyond its reach: the look-up and the comparisons alone, no guard or effect.
void IndexedLastRowOutOfReach(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(dh::interaction::targetChain().take(*b.r, kTable, kTable, 2.0f));
}
void ScanLastRowOutOfReach(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(scan(*b.r, kTable, kTable, 2.0f));
}
void IndexedMiss(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(dh::interaction::targetChain().take(*b.r, kNoName, kUntagged, 1.0f));
}
void ScanMiss(benchmark::State& s) {
  auto& b = bench();
  for (auto _ : s) benchmark::DoNotOptimize(scan(*b.r, kNoName, kUntagged, 1.0f));
}

void ViewRayStep(benchmark::State& s, const char* object) {
  auto& b = bench();
  dh::FixedRay ray(*b.rt);
  ray.hit(*b.rt->findObject(object), 1.0f);
  for (auto _ : s) b.r->castViewRay();
}

BENCHMARK_CAPTURE(ViewRayStep, LastRow, "Masa");
BENCHMARK_CAPTURE(ViewRayStep, NoRow, "Wall");
BENCHMARK(IndexedLastRow);
BENCHMARK(ScanLastRow);
BENCHMARK(IndexedLastRowOutOfReach);
BENCHMARK(ScanLastRowOutOfReach);
BENCHMARK(IndexedMiss);
BENCHMARK(ScanMiss);

}  // namespace

BENCHMARK_MAIN();
