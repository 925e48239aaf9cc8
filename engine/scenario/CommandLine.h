#pragma once
// The programs' command lines, each read from one table of options: the game's
// (engine/play/GameOptions) and the runner's (dreadhouse-sim). Both take the same rows for the scene,
// the preferences file and the seed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dh {

struct CommandOption {
  std::string name;   // "--seed"
  std::string value;  // what it takes, for the usage line ("N"); empty for a switch
  std::string wants;  // what a good value is, for the error ("a whole number from 0 to 2^64-1")
  // Takes the value (empty for a switch); false when it is no value the option can use.
  std::function<bool(const std::string&)> take;
};

// Reads `args` by the table; a word that is no option goes to `word` (false: none is wanted there).
// False, with the reason in `error`, at the first thing it cannot use.
bool readCommandLine(const std::vector<std::string>& args, const std::vector<CommandOption>& options,
                     const std::function<bool(const std::string&)>& word, std::string& error);

// "usage: PROGRAM [--scene FILE] [--fullscreen] ... TRAILING"
std::string usageLine(const std::string& program, const std::vector<CommandOption>& options,
                      const std::string& trailing = "");

// --scene FILE, --prefs FILE and --seed N, into the given places.
std::vector<CommandOption> sceneOptions(std::string& scenePath, std::string& prefsPath, std::uint64_t& seed);

// A whole number written in full (no sign where T has none, nothing after it).
bool wholeNumber(const std::string& text, std::uint64_t& out);
bool wholeNumber(const std::string& text, int& out);

}  // namespace dh
