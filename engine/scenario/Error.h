#pragma once
// How a scenario fails: 1 for an expectation that did not hold, 2 for a line that cannot run.
#include <stdexcept>
#include <string>

namespace dh {

struct ScenarioError : std::runtime_error {
  int code;      // 1: a failed expectation, 2: a malformed line or an unknown target
  int line = 0;  // 1-based line of the script, once known
  ScenarioError(int c, const std::string& what, int atLine = 0) : std::runtime_error(what), code(c), line(atLine) {}
};

namespace scenario {
[[noreturn]] inline void bad(const std::string& what) { throw ScenarioError(2, what); }
}  // namespace scenario

}  // namespace dh
