#include "engine/play/GameOptions.h"

#include <charconv>
#include <filesystem>

#include "engine/scenario/ScenarioFile.h"

namespace dh {

namespace {

namespace fs = std::filesystem;

// The house once it exists, the test bed before.
std::string defaultScene(const std::string& dataDir) {
  const fs::path house = fs::path(dataDir) / "scenes/house.json";
  return fs::exists(house) ? house.string() : (fs::path(dataDir) / "scenes/testbed.json").string();
}

template <class T>
bool number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

bool sizeOf(const std::string& text, glm::ivec2& out) {
  const auto x = text.find('x');
  return x != std::string::npos && number(text.substr(0, x), out.x) && number(text.substr(x + 1), out.y) &&
         out.x > 0 && out.y > 0 && out.x <= 8192 && out.y <= 8192;
}

}  // namespace

std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args, const std::string& dataDir,
                                            std::string& error) {
  GameOptions o;
  bool framesGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = a == "--scene" || a == "--prefs" || a == "--seed" || a == "--size" || a == "--screenshot" ||
                        a == "--frames" || a == "--script";
    if (valued && i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    const std::string value = valued ? args[++i] : std::string();
    if (a == "--scene") o.scenePath = value;
    else if (a == "--prefs") o.prefsPath = value;
    else if (a == "--script") o.scriptPath = value;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--timings") o.timings = true;
    else if (a == "--benchmark") o.mode = GameMode::Benchmark;
    else if (a == "--screenshot") {
      o.mode = GameMode::Screenshot;
      o.screenshotPath = value;
    } else if (a == "--seed" && number(value, o.seed)) {  // NOLINT(bugprone-branch-clone): each reads its value
    } else if (a == "--size" && sizeOf(value, o.size)) {
    } else if (a == "--frames" && number(value, o.frames) && o.frames >= 0) {
      framesGiven = true;
    } else {
      error = valued ? "bad value for " + a + ": " + value : "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.mode != GameMode::Screenshot && (framesGiven || !o.scriptPath.empty())) {
    error = "--frames and --script go with --screenshot";
    return std::nullopt;
  }
  if (!o.scriptPath.empty() && (!fs::exists(o.scriptPath) || fs::is_directory(o.scriptPath))) {
    error = "cannot read " + o.scriptPath + (fs::is_directory(o.scriptPath) ? ": a directory, not a script" : "");
    return std::nullopt;
  }
  if (o.scenePath.empty() && !o.scriptPath.empty()) o.scenePath = sceneNamedIn(o.scriptPath);
  o.scenePath = o.scenePath.empty() ? defaultScene(dataDir) : inDataDir(o.scenePath, dataDir);
  return o;
}

}  // namespace dh
