// Fuzz target: the preference file's text. Any text reads without a fault, and what it reads to
// survives being written and read again unchanged (bit for bit), with no line reported bad.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/PrefsText.h"

namespace {

bool same(const dh::PrefValue& a, const dh::PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
  return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dh::ParsedPrefs first = dh::parsePrefs({reinterpret_cast<const char*>(data), size});
  const std::string written = dh::formatPrefs(first.values);
  const dh::ParsedPrefs again = dh::parsePrefs(written);
  if (!again.badLines.empty() || again.values.size() != first.values.size()) std::abort();
  for (const auto& [key, value] : first.values) {
    const auto it = again.values.find(key);
    if (it == again.values.end() || !same(value, it->second)) std::abort();
  }
  if (dh::formatPrefs(again.values) != written) std::abort();
  return 0;
}
