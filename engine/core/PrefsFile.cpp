#include "engine/core/PrefsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/sys/Sys.h"

namespace dh {
namespace fs = std::filesystem;

namespace {

bool validKey(const std::string& key) {
  return !key.empty() && key.find_first_of("=\n\r") == std::string::npos;
}

// Parses one `key=type:value` line; false when it is not one.
bool parseLine(const std::string& line, std::string& key, std::variant<int, float>& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = line.substr(0, eq);
  const std::string rest = line.substr(eq + 1);
  const auto colon = rest.find(':');
  if (colon == std::string::npos) return false;
  const std::string type = rest.substr(0, colon), text = rest.substr(colon + 1);
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  if (type == "int") {
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end || errno || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
  }
  if (type == "float") {
    const float v = std::strtof(text.c_str(), &end);
    if (*end || errno) return false;
    value = v;
    return true;
  }
  return false;
}

}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) read();
}

std::string PrefsFile::defaultPath() { return (fs::path(sys::dataDir()) / "prefs.txt").string(); }

void PrefsFile::read() {
  std::string text, error;
  if (sys::readFile(path_, text, error) != sys::ReadState::read) return;  // no file yet: the first launch
  std::istringstream in(text);
  std::string line;
  std::map<std::string, std::variant<int, float>> parsed;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::string key;
    std::variant<int, float> value;
    if (!parseLine(line, key, value)) {
      const std::string aside = path_ + ".corrupt";
      std::error_code ec;
      fs::rename(path_, aside, ec);
      std::cerr << "dreadhouse: preferences " << path_ << " line " << lineNo
                << " cannot be read; moved aside to " << aside << ", starting from defaults\n";
      return;
    }
    parsed[key] = value;
  }
  values_ = std::move(parsed);
}

void PrefsFile::write() const {
  if (path_.empty()) return;
  std::ostringstream text;
  for (const auto& [key, value] : values_) {
    if (std::holds_alternative<int>(value)) {
      text << key << "=int:" << std::get<int>(value) << '\n';
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
      text << key << "=float:" << buf << '\n';
    }
  }
  if (const auto written = sys::writeFileAtomic(path_, text.str()); !written)
    std::cerr << "dreadhouse: cannot store preferences: " << written.error << '\n';
}

int PrefsFile::getInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  return std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                 : static_cast<int>(std::get<float>(it->second));
}

float PrefsFile::getFloat(const std::string& key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  return std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                   : static_cast<float>(std::get<int>(it->second));
}

void PrefsFile::setInt(const std::string& key, int value) {
  if (!validKey(key)) return;
  values_[key] = value;
  write();
}

void PrefsFile::setFloat(const std::string& key, float value) {
  if (!validKey(key)) return;
  values_[key] = value;
  write();
}

bool PrefsFile::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsFile::clear() {
  values_.clear();
  write();
}

}  // namespace dh
