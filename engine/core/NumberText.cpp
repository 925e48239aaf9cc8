// Numbers as the game writes them into labels.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Math.h"

namespace dh {

// Up to 7 significant digits without trailing zeros; exponent form only for very large or small
// magnitudes, written with two exponent digits ("1E-05").
std::string floatText(float value) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  return buf;
}

}  // namespace dh
