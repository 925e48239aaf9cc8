// Numbers as the game writes them into labels.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Math.h"

namespace dh {

// Up to 7 significant digits without trailing zeros; exponent form only for very large or small
// magnitudes, written with two exponent digits ("1E-05"): printf's "%.7G", without printf's cost (labels
// are written every frame).
std::string floatText(float value) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[32];
#if defined(__cpp_lib_to_chars)
  const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 7).ptr;
  std::replace(buf, end, 'e', 'E');
  return std::string(buf, end);
#else  // a standard library with no floating-point to_chars (the browser build's): the same text from printf
  return std::string(
      buf, std::min<std::size_t>(std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value)), sizeof buf - 1));
#endif
}

}  // namespace dh
