// dreadhouse-sim: runs a scenario script against the headless game.
//   dreadhouse-sim [--scene FILE] [--prefs FILE] [--seed N] SCRIPT
//   dreadhouse-sim --reference     prints the reference of every command and target (docs/scenarios.md)
// Exit 0 when every expectation held (or the game quit), 1 on a failed expectation, 2 on a malformed
// command line or script, an unknown target or a scene that does not load.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/runtime/Headless.h"
#include "engine/scenario/CommandLine.h"
#include "engine/scenario/Commands.h"
#include "engine/scenario/Scenario.h"
#include "engine/scenario/ScenarioFile.h"
#include "game/ScriptTable.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args == std::vector<std::string>{"--reference"}) {
    std::cout << dh::scenarioReference();
    return 0;
  }
  dh::HeadlessOptions o;
  std::string script;
  const auto options = dh::sceneOptions(o.runtime.scenePath, o.runtime.prefsPath, o.runtime.seed);
  const auto fail = [&](const std::string& why) {
    std::cerr << "dreadhouse-sim: " << why << "\n"
              << dh::usageLine("dreadhouse-sim", options, "SCRIPT") << "\n       dreadhouse-sim --reference\n";
    return 2;
  };
  const auto takeScript = [&](const std::string& word) {
    if (!script.empty() || word.empty()) return false;
    script = word;
    return true;
  };
  std::string error;
  if (!dh::readCommandLine(args, options, takeScript, error)) return fail(error);
  if (script.empty()) return fail("no script given");
  if (const std::string why = dh::unreadableScript(script); !why.empty()) {
    std::cerr << "dreadhouse-sim: " << why << '\n';
    return 2;
  }
  o.runtime.scenePath = dh::sceneToLoad(o.runtime.scenePath, script, DREADHOUSE_DATA_DIR);

  std::ifstream in(script);
  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), std::move(o));
  dh::Scenario scenario(*rt, std::cout, dh::uiHooks(rt.ui), std::cerr, dh::game::table().look);
  return scenario.run(in, script);
}
