// dreadhouse-sim: runs a scenario script against the headless game.
//   dreadhouse-sim [--scene FILE] [--prefs FILE] [--seed N] SCRIPT
// Exit 0 when every expectation held (or the game quit), 1 on a failed expectation, 2 on a malformed
// script, an unknown target or a scene that does not load.
#include <fstream>
#include <iostream>
#include <string>

#include "engine/runtime/Headless.h"
#include "engine/scenario/Scenario.h"
#include "engine/scenario/ScenarioFile.h"
#include "game/ScriptTable.h"

namespace {

int usage() {
  std::cerr << "usage: dreadhouse-sim [--scene FILE] [--prefs FILE] [--seed N] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  dh::HeadlessOptions o;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--scene" && hasValue) o.runtime.scenePath = argv[++i];
    else if (a == "--prefs" && hasValue) o.runtime.prefsPath = argv[++i];
    else if (a == "--seed" && hasValue) o.runtime.seed = std::stoull(argv[++i]);
    else if (!a.empty() && a[0] != '-' && script.empty()) script = a;
    else return usage();
  }
  if (script.empty()) return usage();
  std::ifstream in(script);
  if (!in) {
    std::cerr << "dreadhouse-sim: cannot read " << script << '\n';
    return 2;
  }
  if (o.runtime.scenePath.empty()) o.runtime.scenePath = dh::sceneNamedIn(script);
  if (o.runtime.scenePath.empty()) o.runtime.scenePath = "scenes/house.json";
  o.runtime.scenePath = dh::inDataDir(o.runtime.scenePath, DREADHOUSE_DATA_DIR);

  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), std::move(o));
  dh::Scenario scenario(*rt, std::cout, dh::uiHooks(*rt));
  return scenario.run(in, script);
}
