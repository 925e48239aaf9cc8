/*
 * Cuts a script into lines and each line into words, then checks the command and its word count
 * against the command table. A bad line throws code 2 with its number attached, and since the
 * whole text is parsed first, no command of a script with such a line runs.
 */
#include "engine/scenario/Parse.h"

#include "engine/scenario/Commands.h"
#include "engine/scenario/Error.h"
#include "engine/scenario/Values.h"

namespace dh {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) return out;
    std::string word;
    // Quotes may open in the middle of a word: `script:"Look Around"` is the one word `script:Look
    // Around`.
    while (i < line.size() && !blank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      for (++i;; ++i) {
        if (i == line.size()) scenario::bad("a quote is not closed");
        if (line[i] == '"') break;
        // Skips the backslash so that the mark after it is added as plain text; before any other
        // character a backslash stands for itself.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i];
      }
      ++i;
    }
    out.push_back(std::move(word));
  }
}

}  // namespace

std::optional<ScenarioLine> parseScenarioLine(std::string_view raw, int number) {
  try {
    const std::string text = scenario::trim(std::string(raw));
    if (text.empty() || text[0] == '#') return std::nullopt;
    auto words = split(text);
    ScenarioLine line{number, text, words[0], {words.begin() + 1, words.end()}};
    const ScenarioCommand* cmd = findScenarioCommand(line.command);
    if (!cmd) scenario::bad("unknown command '" + line.command + "'");
    if (line.args.size() < cmd->minArgs || line.args.size() > cmd->maxArgs)
      scenario::bad("usage: " + std::string(cmd->name) + " " + std::string(cmd->usage));
    return line;
  } catch (ScenarioError& e) {
    // The number is added here because `bad` does not know which line is being read.
    e.line = number;
    throw;
  }
}

std::vector<ScenarioLine> parseScenario(std::string_view text) {
  std::vector<ScenarioLine> out;
  int number = 0;
  // `<=` lets an empty text, or the stretch after a final newline, count as one more blank line;
  // `end + 1` then passes the size and ends the loop.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    ++number;
    if (auto line = parseScenarioLine(text.substr(at, end - at), number)) out.push_back(std::move(*line));
    at = end + 1;
  }
  return out;
}

}  // namespace dh
