#pragma once
// A model file (scenes/models/*.json, written by tools/meshconv): a piece's triangles in surfaces,
// each with one colour and one material. Positions are whole millimetres around the model's centre,
// normals whole numbers per axis (any length, made unit on reading), so that the files stay small
// and diff as text:
//   {"model": 1, "size": [w, h, d],
//    "surfaces": [{"color": [r, g, b, a], "material": "wood",
//                  "positions": [x, y, z, ...], "normals": [x, y, z, ...], "triangles": [a, b, c, ...]}]}
// `size` is the extent in metres the positions span. Reading checks all of it and stops at the first
// fault with a ModelError naming the file and what is wrong.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Materials.h"
#include "platform/Math.h"

namespace dh {

struct ModelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ModelSurface {
  Color color{1, 1, 1, 1};
  Material material = Material::Plaster;  // read from its name once, at load
  std::vector<Vec3> positions;            // metres
  std::vector<Vec3> normals;              // unit length
  std::vector<std::uint32_t> triangles;
};

struct ModelFile {
  Vec3 size{0};
  std::vector<ModelSurface> surfaces;
};

ModelFile readModelFile(const std::string& path);
// The same from the file's text; `path` names it in errors.
ModelFile parseModelText(std::string_view text, const std::string& path);

}  // namespace dh
