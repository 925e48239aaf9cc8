/*
 * Runs a script against the runtime: the whole text is parsed, then each line goes to its
 * command's handler, which calls back into this object for targets, frames, pointers and the ray.
 * Failures travel as exceptions and become a printed message and an exit code in `run`; callers of
 * `runLine` get the exception itself.
 */
#include "engine/scenario/Scenario.h"

#include <iterator>
#include <sstream>

#include "engine/scenario/Commands.h"
#include "engine/scenario/Targets.h"

namespace dh {

Scenario::Scenario(Runtime& rt, std::ostream& out, UiHooks ui, std::ostream& err, LookControl look)
    : rt_(rt), out_(out), err_(err), ui_(std::move(ui)), look_(std::move(look)) {}

// Made at the first use, so a scenario that never fixes the ray leaves the runtime's own
// untouched.
FixedRay& Scenario::fixedRay() {
  if (!fixedRay_) fixedRay_ = std::make_unique<FixedRay>(rt_);
  return *fixedRay_;
}

std::string Scenario::get(const std::string& target) { return scenario::getTarget(rt_, target); }

void Scenario::set(const std::string& target, const std::string& value) { scenario::setTarget(rt_, target, value); }

void Scenario::frames(long n, float dt) {
  for (long i = 0; i < n; ++i) {
    // The drag moves first, so the frame about to run already sees the new position.
    pointers_.beforeFrame();
    rt_.frame(dt);
    if (rt_.quitRequested()) return;
  }
}

std::string Scenario::where(const ScenarioLine& line) const {
  return (name_.empty() ? "line " : name_ + ":") + std::to_string(line.number);
}

bool Scenario::runLine(const std::string& line, int number) {
  const auto parsed = parseScenarioLine(line, number);
  return parsed ? runLine(*parsed) : false;
}

bool Scenario::runLine(const ScenarioLine& line) {
  try {
    // The lookup is not checked for null: the line must come from the parser, which has accepted
    // its command.
    findScenarioCommand(line.command)->run(*this, line);
  } catch (ScenarioError& e) {
    e.line = line.number;
    throw;
  }
  return rt_.quitRequested();
}

int Scenario::run(std::istream& in, const std::string& name) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int number = 0;
  name_ = name;
  try {
    for (const ScenarioLine& line : parseScenario(text)) {
      // Kept for exceptions that carry no line of their own.
      number = line.number;
      if (runLine(line)) {
        out_ << name << ": the game quit at line " << number << '\n';
        return 0;
      }
    }
  } catch (const ScenarioError& e) {
    err_ << name << ":" << e.line << ": " << e.what() << '\n';
    return e.code;
  } catch (const std::exception& e) {
    err_ << name << ":" << number << ": " << e.what() << '\n';
    return 2;
  }
  return 0;
}

}  // namespace dh
