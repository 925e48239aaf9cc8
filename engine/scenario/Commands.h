#pragma once
// The runner's commands, one entry each: its name, the words it takes, what it does, and the code that
// runs it. The reference in docs/ is generated from this table and a test keeps the two the same.
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace dh {

class Scenario;
struct ScenarioLine;

struct ScenarioCommand {
  static constexpr std::size_t kRest = std::numeric_limits<std::size_t>::max();  // the rest of the line
  std::string_view name;
  std::string_view usage;  // the words after the name, as the reference shows them
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string_view help;
  void (*run)(Scenario&, const ScenarioLine&);
};

std::span<const ScenarioCommand> scenarioCommands();
const ScenarioCommand* findScenarioCommand(std::string_view name);

// The reference of every command and every target, in Markdown, as docs/ keeps it.
std::string scenarioReference();

}  // namespace dh
