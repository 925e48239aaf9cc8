/*
 * Holds the settings in a map and mirrors them to a text file. The constructor reads the file
 * once; from then on the getters look only at the map, and an accepted set or a clear() writes the
 * whole map out again. With an empty path, or after a failed read has cleared storing_, write()
 * does nothing while the values in memory go on working. The text format itself is left to
 * parsePrefs() and formatPrefs().
 */
#include "engine/core/PrefsFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/sys/Sys.h"
#include "engine/sys/WebAddress.h"

namespace dh {
namespace fs = std::filesystem;

namespace {
constexpr int kCorruptCopies = 9;

std::string copyName(const std::string& path, int n) {
  return path + ".corrupt" + (n == 1 ? "" : "." + std::to_string(n));
}

std::string lineList(const std::vector<int>& lines) {
  std::string s;
  for (const int n : lines) s += (s.empty() ? "" : ", ") + std::to_string(n);
  return s;
}
}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) read();
}

std::string PrefsFile::defaultPath() { return (fs::path(sys::dataDir()) / "prefs.txt").string(); }

void PrefsFile::read() {
  std::string text, error;
  switch (sys::readFile(path_, text, error)) {
    case sys::ReadState::missing: return;  // the first launch
    case sys::ReadState::unreadable:
      // Keeps a later write() from replacing a file whose content was never seen.
      storing_ = false;
      std::cerr << "dreadhouse: " << error << "; playing on default settings, and no setting will be stored\n";
      return;
    case sys::ReadState::read: break;
  }
  ParsedPrefs parsed = parsePrefs(text);
  values_ = std::move(parsed.values);
  if (parsed.badLines.empty()) return;
  // Has to happen before write() below replaces the damaged file. An empty name back means that no
  // copy was made.
  const std::string aside = copyAside(text);
  std::cerr << "dreadhouse: preferences " << path_ << (parsed.badLines.size() == 1 ? " line " : " lines ")
            << lineList(parsed.badLines) << " cannot be read and go back to their defaults; the file as it was is "
            << (aside.empty() ? "lost" : "kept as " + aside) << '\n';
  write();  // the next launch finds only the lines that read
}

// The first free copy name, or the oldest copy once all are taken.
std::string PrefsFile::copyAside(const std::string& text) const {
  std::string chosen;
  // Starts at the latest possible time, so that an existing copy's time can undercut it.
  fs::file_time_type oldest = fs::file_time_type::max();
  for (int n = 1; n <= kCorruptCopies; ++n) {
    const std::string name = copyName(path_, n);
    std::error_code ec;
    const auto when = fs::last_write_time(name, ec);
    // An error asking for the time is taken to mean that the name is free.
    if (ec) {
      chosen = name;
      break;
    }
    // On equal times the lower number is kept.
    if (when < oldest) oldest = when, chosen = name;
  }
  if (const auto copied = sys::writeFileAtomic(chosen, text); !copied) {
    std::cerr << "dreadhouse: cannot keep a copy of the preferences: " << copied.error << '\n';
    return {};
  }
  return chosen;
}

void PrefsFile::write() const {
  if (path_.empty() || !storing_) return;
  if (const auto written = sys::writeFileAtomic(path_, formatPrefs(values_)); !written)
    std::cerr << "dreadhouse: cannot store preferences: " << written.error << '\n';
}

int PrefsFile::getInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  // A float read as an int is cut towards zero, clamped to what an int holds.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // -2.7 gives -2. The clamp works in double because the largest int, 2147483647, has no exact
  // float.
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(std::get<float>(it->second))), lo, hi));
}

float PrefsFile::getFloat(const std::string& key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Large ints lose precision here: 16777217 comes back as 16777216.
  return std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                   : static_cast<float>(std::get<int>(it->second));
}

void PrefsFile::setInt(const std::string& key, int value) {
  // Checked before the map is touched, so a refused call leaves an earlier value as it was.
  if (!validPrefKey(key)) {
    std::cerr << "dreadhouse: preference key '" << sys::printable(key)
              << "' refused: keys are visible ASCII without '='\n";
    return;
  }
  // The new value also sets the type: a key that held a float holds an int from here on.
  values_[key] = value;
  write();
}

void PrefsFile::setFloat(const std::string& key, float value) {
  if (!validPrefKey(key) || !validPrefFloat(value)) {
    std::cerr << "dreadhouse: preference " << sys::printable(key) << " = " << value
              << " refused: keys are visible ASCII without '=', "
              << "values finite and at most " << kLargestPrefFloat << " either way\n";
    return;
  }
  values_[key] = value;
  write();
}

bool PrefsFile::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsFile::clear() {
  values_.clear();
  // Leaves an empty file behind instead of removing it.
  write();
}

}  // namespace dh
