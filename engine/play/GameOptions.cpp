/*
 * Turns the argument list into GameOptions through a table whose handlers write straight into the
 * struct. parseGameOptions reads the arguments against the table, then checks which options go
 * together and that the script can be read, and resolves the scene path last. gameUsage builds the
 * same table over throwaway values, so the usage line follows what is parsed.
 */
#include "engine/play/GameOptions.h"

#include "engine/scenario/CommandLine.h"
#include "engine/scenario/ScenarioFile.h"

namespace dh {

namespace {

bool sizeOf(const std::string& text, glm::ivec2& out) {
  // The limits are tested on `out` itself, so a refused "640x0" has already overwritten it.
  const auto x = text.find('x');
  return x != std::string::npos && wholeNumber(text.substr(0, x), out.x) && wholeNumber(text.substr(x + 1), out.y) &&
         out.x > 0 && out.y > 0 && out.x <= 8192 && out.y <= 8192;
}

// The game's options, in the order the usage line gives them.
std::vector<CommandOption> optionsInto(GameOptions& o, bool& framesGiven) {
  // The handlers hold references into `o` and `framesGiven`, so both must outlive the returned
  // table.
  const auto on = [](bool& flag) { return [&flag](const std::string&) { return flag = true; }; };
  std::vector<CommandOption> table = sceneOptions(o.scenePath, o.prefsPath, o.seed);
  // clang-format off
  table.insert(table.end(), {
      {"--fullscreen", "", "", on(o.fullscreen)},
      {"--size", "WxH", "WxH, each from 1 to 8192", [&o](const std::string& v) { return sizeOf(v, o.size); }},
      {"--timings", "", "", on(o.timings)},
      {"--screenshot", "FILE", "a file",
       [&o](const std::string& v) {
         // --benchmark sets the mode too, so whichever handler runs last decides it.
         o.mode = GameMode::Screenshot;
         o.screenshotPath = v;
         return true;
       }},
      {"--frames", "N", "a whole number from 0",
       [&](const std::string& v) { return framesGiven = wholeNumber(v, o.frames) && o.frames >= 0; }},
      {"--script", "SCENARIO", "a file",
       [&o](const std::string& v) {
         o.scriptPath = v;
         return true;
       }},
      {"--benchmark", "", "",
       [&o](const std::string&) {
         o.mode = GameMode::Benchmark;
         return true;
       }},
  });
  // clang-format on
  return table;
}

}  // namespace

std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args, const std::string& dataDir,
                                            std::string& error) {
  GameOptions o;
  bool framesGiven = false;
  const auto noWords = [](const std::string&) { return false; };
  if (!readCommandLine(args, optionsInto(o, framesGiven), noWords, error)) return std::nullopt;
  // `frames` starts at 1, so its value cannot tell whether --frames was given; `framesGiven` can.
  if (o.mode != GameMode::Screenshot && (framesGiven || !o.scriptPath.empty())) {
    error = "--frames and --script go with --screenshot";
    return std::nullopt;
  }
  if (!o.scriptPath.empty()) {
    error = unreadableScript(o.scriptPath);
    if (!error.empty()) return std::nullopt;
  }
  o.scenePath = sceneToLoad(o.scenePath, o.scriptPath, dataDir);
  return o;
}

std::string gameUsage() {
  GameOptions o;
  bool framesGiven = false;
  return usageLine("dreadhouse", optionsInto(o, framesGiven));
}

}  // namespace dh
