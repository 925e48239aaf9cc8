/*
 * Translates settings between a map and lines of text. parsePrefs() cuts the text into lines and
 * gives each to parseLine(), which splits it at '=' and ':' and passes the value to a strict
 * number parser. A line that fails is noted by its number and the others are kept. formatPrefs()
 * writes the map in key order without checking it, so callers need validPrefKey() and
 * validPrefFloat() before they store anything.
 */
#include "engine/core/PrefsText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dh {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool parseInt(const std::string& text, int& out) {
  char* end = nullptr;
  // The library sets errno on failure but does not clear it on success, so an old error would look
  // like a new one.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // Text left over, as in "12x", fails through *end; errno catches numbers too long even for long
  // long.
  if (*end || errno || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  errno = 0;
  // strtof also accepts "inf" and "nan"; validPrefFloat() turns them away below.
  const float v = std::strtof(text.c_str(), &end);
  // ERANGE also flags an underflow to a subnormal, which is a value like any other.
  if (*end || (errno && !std::isfinite(v)) || !validPrefFloat(v)) return false;
  out = v;
  return true;
}

bool parseLine(std::string_view line, std::string& key, PrefValue& value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = std::string(trimmed(line.substr(0, eq)));
  if (!validPrefKey(key)) return false;
  const std::string_view rest = line.substr(eq + 1);
  // Searched only after the '=', so a key may hold a colon: "a:b=int:1" sets "a:b" to 1.
  const auto colon = rest.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view type = trimmed(rest.substr(0, colon));
  const std::string text(trimmed(rest.substr(colon + 1)));
  // An empty text would leave the number parsers with nothing unread, which they take for a
  // complete number.
  if (text.empty()) return false;
  if (type == "int") {
    int v = 0;
    if (!parseInt(text, v)) return false;
    value = v;
    return true;
  }
  if (type == "float") {
    float v = 0;
    if (!parseFloat(text, v)) return false;
    value = v;
    return true;
  }
  return false;
}

}  // namespace

bool validPrefKey(std::string_view key) {
  if (key.empty()) return false;
  // Bytes above 127 fail whether char is signed or not: they are either negative or greater than
  // '~'.
  for (const char c : key)
    if (c <= ' ' || c > '~' || c == '=') return false;
  return true;
}

bool validPrefFloat(float value) { return std::isfinite(value) && std::fabs(value) <= kLargestPrefFloat; }

ParsedPrefs parsePrefs(std::string_view text) {
  ParsedPrefs out;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  int lineNo = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line end; then everything left is taken, which also ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank lines count too, so the reported numbers match those in a text editor.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trimmed(line).empty()) continue;
    std::string key;
    PrefValue value;
    // When a key appears twice, the later line that reads wins.
    if (parseLine(line, key, value)) out.values[key] = value;
    else out.badLines.push_back(lineNo);
  }
  return out;
}

std::string formatPrefs(const PrefValues& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += key;
    if (const int* i = std::get_if<int>(&value)) {
      text += "=int:" + std::to_string(*i);
    } else {
      char buf[32];  // nine significant digits give every float back exactly
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
      // A float of 3 prints as "3", so only the type word keeps it from coming back as an int.
      text += "=float:";
      text += buf;
    }
    text += '\n';
  }
  return text;
}

}  // namespace dh
