#pragma once
// The scenario language: drives a runtime line by line (preferences, loads, frames, presses, the view
// ray, pointers, sounds, teleports) and checks targets with `expect`. Used by dreadhouse-sim, by
// screenshots and by the tests. The commands are listed in Commands.cpp, the targets in Targets.cpp.
#include <iosfwd>
#include <iostream>
#include <string>

#include <memory>

#include "engine/core/FixedRay.h"
#include "engine/core/Runtime.h"
#include "engine/scenario/Error.h"
#include "engine/scenario/Parse.h"
#include "engine/scenario/Pointers.h"
#include "engine/scenario/UiHooks.h"
#include "platform/Controls.h"

namespace dh {

class Scenario {
 public:
  // `out` takes what `get` prints, `err` the warnings and the failures of `run`. `look`: the game's
  // look, what `drag` drags when given no target and the pitch field `aim` sets.
  Scenario(Runtime& rt, std::ostream& out, UiHooks ui = {}, std::ostream& err = std::cerr, LookControl look = {});
  Scenario(const Scenario&) = delete;  // the pointers hold on to the hooks
  Scenario& operator=(const Scenario&) = delete;

  // Runs one line (1-based number for messages). Throws ScenarioError. True when the game quit.
  bool runLine(const std::string& line, int number);
  bool runLine(const ScenarioLine& line);
  // Reads a whole script, then runs it; returns the exit code (0, 1 or 2) after printing any failure.
  int run(std::istream& in, const std::string& name);
  // The text of a target, as `get` prints it.
  std::string get(const std::string& target);
  void set(const std::string& target, const std::string& value);

  // What the commands work with.
  Runtime& runtime() { return rt_; }
  const UiHooks& ui() const { return ui_; }
  const LookControl& look() const { return look_; }
  scenario::Pointers& pointers() { return pointers_; }
  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }
  // Where a line is, for a warning: "SCRIPT:N" while `run` plays a script, "line N" otherwise.
  std::string where(const ScenarioLine& line) const;
  void frames(long n, float dt);
  // The fixed answer `ray` puts in front of the runtime's view ray, there from the first `ray` on
  // until the scenario goes.
  FixedRay& fixedRay();

 private:
  Runtime& rt_;
  std::ostream& out_;
  std::ostream& err_;
  UiHooks ui_;
  std::string name_;  // of the script `run` plays
  LookControl look_;
  std::unique_ptr<FixedRay> fixedRay_;
  scenario::Pointers pointers_{ui_};
};

}  // namespace dh
