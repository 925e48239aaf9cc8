#pragma once
// A test helper: the headless runtime with the game's scripts, a temporary preference file and a fixed
// seed, driven by the scenario language. A failed expectation or a bad line fails the current test with
// the line and the values, and stops that script.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/runtime/Headless.h"
#include "engine/scenario/Scenario.h"
#include "platform/GameTable.h"

namespace dh {

// The game's script types (defined by the dh_sim test library).
const std::vector<const ScriptType*>& simScriptTypes();
// The whole game table: its scripts and its controls.
const GameTable& simGame();

class Sim {
 public:
  // `types`: the game's scripts unless a test brings its own.
  explicit Sim(std::string scenePath, std::uint64_t seed = 1,
               const std::vector<const ScriptType*>& types = simScriptTypes()) {
    prefsPath_ = (std::filesystem::temp_directory_path() /
                  ("dreadhouse-sim-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++) + ".txt"))
                     .string();
    std::filesystem::remove(prefsPath_);
    HeadlessOptions o;
    o.runtime.scenePath = std::move(scenePath);
    o.runtime.prefsPath = prefsPath_;
    o.runtime.seed = seed;
    rt_ = makeHeadlessRuntime(types, std::move(o));
    scenario_ = std::make_unique<Scenario>(*rt_, out_, uiHooks(rt_.ui), std::cerr, simGame().look);
  }
  ~Sim() {
    scenario_.reset();
    rt_ = {};
    std::filesystem::remove(prefsPath_);
    std::filesystem::remove(prefsPath_ + ".corrupt");
  }

  // Runs the lines of a script; returns false (after failing the test) at the first failure.
  bool run(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      try {
        scenario_->runLine(line, n);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "scenario line " << n << " '" << line << "': " << e.what();
        return false;
      }
    }
    return true;
  }
  std::string get(const std::string& target) {
    try {
      return scenario_->get(target);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "get " << target << ": " << e.what();
      return {};
    }
  }
  Runtime& runtime() { return *rt_; }
  UiScene& ui() { return *rt_.ui; }
  const std::string& prefsPath() const { return prefsPath_; }
  std::string output() const { return out_.str(); }

 private:
  static int& counter() {
    static int c = 0;
    return c;
  }
  std::string prefsPath_;
  std::ostringstream out_;
  HeadlessRuntime rt_;
  std::unique_ptr<Scenario> scenario_;
};

}  // namespace dh
