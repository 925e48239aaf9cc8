#pragma once
// The shapes a scene's meshes and colliders take, one row each with the name scene files give it. The
// scene loader reads names through this table once; the renderer and the physics get the shape itself.
// Header-only, so that every layer shares it without linking another.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dh {

enum class Shape : std::uint8_t { Box, Cylinder, Sphere, Capsule, Cone, Plane };

inline constexpr std::array<std::string_view, 6> kShapeNames{"box", "cylinder", "sphere", "capsule", "cone", "plane"};

constexpr std::optional<Shape> shapeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kShapeNames.size(); ++i)
    if (kShapeNames[i] == name) return static_cast<Shape>(i);
  return std::nullopt;
}

}  // namespace dh
