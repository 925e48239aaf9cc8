// dreadhouse-sim: runs a scenario script against the headless game.
//   dreadhouse-sim [--scene FILE] [--prefs FILE] [--seed N] SCRIPT
//   dreadhouse-sim --reference     prints the reference of every command and target (docs/scenarios.md)
// Exit 0 when every expectation held (or the game quit), 1 on a failed expectation, 2 on a malformed
// command line or script, an unknown target or a scene that does not load.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/runtime/Headless.h"
#include "engine/scenario/Commands.h"
#include "engine/scenario/Scenario.h"
#include "engine/scenario/ScenarioFile.h"
#include "game/ScriptTable.h"

namespace {

int usage(const std::string& why) {
  std::cerr << "dreadhouse-sim: " << why << "\nusage: dreadhouse-sim [--scene FILE] [--prefs FILE] [--seed N] SCRIPT\n";
  return 2;
}

bool seedOf(const std::string& text, std::uint64_t& seed) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, seed);
  return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace

int main(int argc, char** argv) {
  dh::HeadlessOptions o;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool valued = a == "--scene" || a == "--prefs" || a == "--seed";
    if (valued && i + 1 >= argc) return usage(a + " needs a value");
    if (a == "--reference" && argc == 2) {
      std::cout << dh::scenarioReference();
      return 0;
    }
    if (a == "--scene") o.runtime.scenePath = argv[++i];
    else if (a == "--prefs") o.runtime.prefsPath = argv[++i];
    else if (a == "--seed") {
      if (!seedOf(argv[++i], o.runtime.seed))
        return usage("--seed takes a whole number from 0 to 2^64-1, not '" + std::string(argv[i]) + "'");
    } else if (!a.empty() && a[0] != '-' && script.empty()) script = a;
    else return usage("unexpected argument '" + a + "'");
  }
  if (script.empty()) return usage("no script given");
  std::ifstream in(script);
  if (!in || std::filesystem::is_directory(script)) {
    std::cerr << "dreadhouse-sim: cannot read " << script
              << (std::filesystem::is_directory(script) ? ": a directory, not a script" : "") << '\n';
    return 2;
  }
  if (o.runtime.scenePath.empty()) o.runtime.scenePath = dh::sceneNamedIn(script);
  if (o.runtime.scenePath.empty()) o.runtime.scenePath = "scenes/house.json";
  o.runtime.scenePath = dh::inDataDir(o.runtime.scenePath, DREADHOUSE_DATA_DIR);

  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), std::move(o));
  dh::Scenario scenario(*rt, std::cout, dh::uiHooks(rt.ui), std::cerr, dh::game::table().look);
  return scenario.run(in, script);
}
