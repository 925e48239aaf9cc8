#pragma once
// A parameterised test case's name from its description, for GoogleTest and ctest: letters and digits
// kept, every run of anything else one '_'.
#include <cctype>
#include <string>
#include <string_view>

namespace dh::test {

inline std::string caseName(std::string_view text) {
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) out += char(c);
    else if (!out.empty() && out.back() != '_') out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "unnamed" : out;
}

}  // namespace dh::test
