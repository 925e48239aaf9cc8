// Fuzz target: the scenario language's reader. Any text reads into lines that each name a command, or
// stops with a ScenarioError that names its line; nothing else escapes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/scenario/Error.h"
#include "engine/scenario/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const dh::ScenarioLine& line : dh::parseScenario({reinterpret_cast<const char*>(data), size}))
      if (line.command.empty() || line.number <= 0) std::abort();
  } catch (const dh::ScenarioError& e) {
    if (e.line <= 0) std::abort();
  }
  return 0;
}
