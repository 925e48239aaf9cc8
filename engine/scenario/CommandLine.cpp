/*
 * Reads program arguments against a table of options and builds the usage line from the same
 * table. Arguments that start with a dash are looked up and handed to the option's callback,
 * others go to the word callback, and the first failure stops the reading with a message in error.
 * Values taken before that failure stay set.
 */
#include "engine/scenario/CommandLine.h"

#include <charconv>

namespace dh {

namespace {

template <class T>
bool parsed(const std::string& text, T& out) {
  // The whole text must be consumed: "12x" stops at the x and fails, though out already holds 12
  // by then.
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace

bool wholeNumber(const std::string& text, std::uint64_t& out) { return parsed(text, out); }
bool wholeNumber(const std::string& text, int& out) { return parsed(text, out); }

bool readCommandLine(const std::vector<std::string>& args, const std::vector<CommandOption>& options,
                     const std::function<bool(const std::string&)>& word, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!a.starts_with("-")) {
      if (word(a)) continue;
      error = "unexpected argument '" + a + "'";
      return false;
    }
    const CommandOption* option = nullptr;
    // The search does not stop at a match, so the last of several options with the same name is
    // used.
    for (const CommandOption& o : options)
      if (o.name == a) option = &o;
    if (!option) {
      error = "unknown option '" + a + "'";
      return false;
    }
    if (!option->value.empty() && i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    // The next argument is taken whatever it looks like: in "--scene --seed" the scene path
    // becomes "--seed".
    const std::string value = option->value.empty() ? std::string() : args[++i];
    if (!option->take(value)) {
      error = a + " takes " + option->wants + ", not '" + value + "'";
      return false;
    }
  }
  return true;
}

std::string usageLine(const std::string& program, const std::vector<CommandOption>& options,
                      const std::string& trailing) {
  std::string line = "usage: " + program;
  for (const CommandOption& o : options) line += " [" + o.name + (o.value.empty() ? "" : " " + o.value) + "]";
  return trailing.empty() ? line : line + " " + trailing;
}

std::vector<CommandOption> sceneOptions(std::string& scenePath, std::string& prefsPath, std::uint64_t& seed) {
  const auto into = [](std::string& s) {
    // s is itself a reference, so the returned callback writes to the caller's string, which must
    // outlive the options.
    return [&s](const std::string& v) {
      s = v;
      return true;
    };
  };
  return {
      {"--scene", "FILE", "a file", into(scenePath)},
      {"--prefs", "FILE", "a file", into(prefsPath)},
      {"--seed", "N", "a whole number from 0 to 2^64-1",
       [&seed](const std::string& v) { return wholeNumber(v, seed); }},
  };
}

}  // namespace dh
