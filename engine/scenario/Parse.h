#pragma once
// A scenario script read into lines of words: blank lines and lines whose first mark is '#' are
// skipped; words are split at spaces and tabs, and a double-quoted stretch keeps its spaces
// ("Main Camera", "" for an empty word; \" and \\ inside quotes). Each line's command must be one the
// runner knows, with a number of words it takes. Needs no runtime.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

struct ScenarioLine {
  int number = 0;    // 1-based
  std::string text;  // as written, without surrounding blanks
  std::string command;
  std::vector<std::string> args;  // quotes taken off
};

// One line; none for a blank line or a comment. Throws ScenarioError (code 2, with the line number).
std::optional<ScenarioLine> parseScenarioLine(std::string_view line, int number);
// A whole script, every line checked before any runs. Throws at the first bad line.
std::vector<ScenarioLine> parseScenario(std::string_view text);

}  // namespace dh
