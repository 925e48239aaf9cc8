// dreadhouse: the game. Plays in a window, or with no display renders a screenshot or the benchmark.
//   dreadhouse [--scene FILE] [--prefs FILE] [--seed N] [--fullscreen] [--size WxH] [--timings]
//              [--screenshot FILE [--frames N] [--script SCENARIO]] [--benchmark]
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/play/GameOptions.h"
#include "engine/play/Offscreen.h"
#include "engine/play/WindowedGame.h"
#include "engine/sys/Sys.h"
#include "game/ScriptTable.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  dh::sys::shareHeaps();
  std::string error;
  const auto options = dh::parseGameOptions({argv + 1, argv + argc}, DREADHOUSE_DATA_DIR, error);
  if (!options) {
    std::cerr << "dreadhouse: " << error << "\n" << dh::gameUsage() << "\n";
    return 2;
  }
  const dh::GameTable& game = dh::game::table();
  switch (options->mode) {
    case dh::GameMode::Screenshot: return dh::takeScreenshot(game, *options, std::cout, std::cerr);
    case dh::GameMode::Benchmark: return dh::runBenchmark(game, *options, started, std::cout, std::cerr);
    case dh::GameMode::Play: break;
  }
  return dh::playInWindow(game, *options, started, std::cerr);
}
