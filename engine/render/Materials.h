#pragma once
// The surface materials, one row each: the name scene files give it, the pattern its texture is
// painted with (texgen/Patterns.h), how many metres of surface one repeat of the texture covers,
// and how it shines. A material is added with one enumerator and one row here (and its name in
// docs/scene-format.md); the scene loader, the renderer's texture array and its shader tables all
// read this table. Header-only, so that the scene loader checks names without linking the renderer.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/texgen/Patterns.h"

namespace dh {

// clang-format off
enum class Material : std::uint8_t {
  Plaster, Wood, Metal, Fabric, Paper, Stone, Glass, Flat,
  Floorboards, Wallpaper, Tiles, Brick, Flagstones, Panelling,
};
// clang-format on

struct MaterialLook {
  Material id;
  std::string_view name;
  texgen::Pattern pattern;
  float repeat;      // metres of surface one repeat of the texture covers
  bool alongLength;  // the pattern's u runs along each face's longer side (grain, boards); else u is level
  float highlight;   // specular strength
  float shininess;   // specular exponent
  float sheen;       // cloth's glow at grazing angles
  float albedo;      // the colour's factor (metals are darker than their tint)
};

using texgen::Pattern;
// clang-format off
inline constexpr std::array<MaterialLook, 14> kMaterials{{
    // id                   name           pattern               repeat along  shine  exp   sheen albedo
    {Material::Plaster,     "plaster",     Pattern::Plaster,     2.0f, false, 0.03f, 6.0f,  0.0f, 1.0f},
    {Material::Wood,        "wood",        Pattern::WoodGrain,   1.0f, true,  0.14f, 22.0f, 0.0f, 1.0f},
    {Material::Metal,       "metal",       Pattern::Brushed,     0.5f, true,  0.55f, 48.0f, 0.0f, 0.7f},
    {Material::Fabric,      "fabric",      Pattern::Weave,       0.3f, false, 0.0f,  1.0f,  0.35f, 1.0f},
    {Material::Paper,       "paper",       Pattern::Fibre,       0.4f, false, 0.04f, 8.0f,  0.0f, 1.0f},
    {Material::Stone,       "stone",       Pattern::Rough,       1.5f, false, 0.06f, 12.0f, 0.0f, 1.0f},
    {Material::Glass,       "glass",       Pattern::Plain,       1.0f, false, 0.9f,  96.0f, 0.0f, 1.0f},
    {Material::Flat,        "flat",        Pattern::Plain,       1.0f, false, 0.0f,  1.0f,  0.0f, 1.0f},
    {Material::Floorboards, "floorboards", Pattern::Floorboards, 1.6f, true,  0.12f, 20.0f, 0.0f, 1.0f},
    {Material::Wallpaper,   "wallpaper",   Pattern::Wallpaper,   0.6f, false, 0.03f, 6.0f,  0.0f, 1.0f},
    {Material::Tiles,       "tiles",       Pattern::Tiles,       1.2f, false, 0.5f,  60.0f, 0.0f, 1.0f},
    {Material::Brick,       "brick",       Pattern::Brick,       1.0f, false, 0.03f, 5.0f,  0.0f, 1.0f},
    {Material::Flagstones,  "flagstones",  Pattern::Flagstones,  2.0f, false, 0.08f, 14.0f, 0.0f, 1.0f},
    {Material::Panelling,   "panelling",   Pattern::Panelling,   2.0f, false, 0.16f, 24.0f, 0.0f, 1.0f},
}};
// clang-format on

constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < kMaterials.size(); ++i)
    if (static_cast<std::size_t>(kMaterials[i].id) != i) return false;
  return true;
}
static_assert(rowsInOrder(), "each row of kMaterials sits at its enumerator's index");

constexpr std::optional<Material> materialNamed(std::string_view name) {
  for (const MaterialLook& m : kMaterials)
    if (m.name == name) return m.id;
  return std::nullopt;
}

}  // namespace dh
