#pragma once
// How a number from a scene file becomes one of the engine's: it must be finite and of a size the
// engine's floats and the physics can carry without overflowing (no scene needs more than a few
// thousand; a million leaves room). Shared by the object loader, script fields and UI components.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace dh {

inline constexpr double kLargestSceneNumber = 1e6;

// The number as a float, or nothing when it is not a number or out of range.
inline std::optional<float> sceneFloat(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kLargestSceneNumber) return std::nullopt;
  return static_cast<float>(d);
}

// The number as an int, or nothing when it is not a whole number an int holds.
inline std::optional<int> sceneInt(const nlohmann::json& j) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (!j.is_number_integer()) return std::nullopt;
  const auto i = j.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

}  // namespace dh
