#pragma once
// The text of the preference file: one `key=type:value` line per setting, type `int` or `float`.
// Reading is forgiving where a hand or another system may have touched the file (Windows line ends,
// spaces around `=` and `:`, a UTF-8 byte-order mark) and strict about the values: a line that does
// not read, or a float that is not finite or is beyond any setting's range, is reported, not guessed.
// Whatever formatPrefs writes, parsePrefs reads back to the same values.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dh {

using PrefValue = std::variant<int, float>;
using PrefValues = std::map<std::string, PrefValue>;

// No setting of the game is larger; a bigger stored float is damage, not a choice.
inline constexpr float kLargestPrefFloat = 1e6f;

struct ParsedPrefs {
  PrefValues values;          // every line that reads
  std::vector<int> badLines;  // the numbers (from 1) of those that do not
};

ParsedPrefs parsePrefs(std::string_view text);
std::string formatPrefs(const PrefValues& values);

// Keys are visible ASCII other than `=`: what the file can hold and read back unchanged.
bool validPrefKey(std::string_view key);
bool validPrefFloat(float value);

}  // namespace dh
