#pragma once
// The game binary's command line:
//   dreadhouse [--scene FILE] [--prefs FILE] [--seed N] [--fullscreen] [--size WxH] [--timings]
//              [--screenshot FILE [--frames N] [--script SCENARIO]] [--benchmark]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace dh {

enum class GameMode { Play, Screenshot, Benchmark };

struct GameOptions {
  GameMode mode = GameMode::Play;
  std::string scenePath;  // resolved: an existing file, else the data folder's
  std::string prefsPath;  // empty: the player's own store when playing, memory otherwise
  std::uint64_t seed = 1;
  bool fullscreen = false;
  glm::ivec2 size{1280, 720};
  std::string screenshotPath;
  int frames = 1;          // screenshot: frames run before the picture (after the script)
  std::string scriptPath;  // screenshot: a scenario run first
  bool timings = false;    // play and benchmark: the start-up's steps on stderr at the first frame
  // Not of the command line: the sound device opens at the end of the scene's load instead of at its
  // start (the browser build, where every OpenAL call is made on the page's thread; see
  // audio::Mixer::Output::DeviceOnFirstUse).
  bool soundDeviceLater = false;
};

// The options, or nothing with the reason in `error`. `dataDir` is where relative scene paths are
// looked up when they do not exist as given, and where the default scene lies.
std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args, const std::string& dataDir,
                                            std::string& error);
// "usage: dreadhouse [--scene FILE] ...", from the same table.
std::string gameUsage();

}  // namespace dh
