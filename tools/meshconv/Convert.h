#pragma once
// A Wavefront OBJ model (with its MTL colours) made into the game's model file: turned from the OBJ's
// right-handed frame into the game's left-handed one, fitted to the piece's extent, centred, each
// material's faces simplified (meshoptimizer) to its share of a face budget, with normals that keep
// creases sharp and smooth what is curved.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace dh::meshconv {

struct Options {
  int faces = 1500;               // the budget for the whole model
  glm::vec3 size{0};              // metres; zero: the OBJ's extent read as centimetres
  glm::mat3 rotation{1.0f};       // applied to the OBJ's points first (a catalogue's model rotation)
  std::string material = "wood";  // the game's material for every surface ...
  std::map<std::string, std::string> surfaceMaterials;  // ... but these, by MTL material name
};

struct Surface {
  std::string mtl;  // the MTL material's name ("" for faces without one)
  glm::vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
  std::string material;
  std::vector<glm::vec3> positions, normals;
  std::vector<unsigned> triangles;
};

struct Model {
  glm::vec3 size{0};
  std::vector<Surface> surfaces;
  std::size_t sourceFaces = 0;
  std::size_t faces() const;
};

// Throws std::runtime_error when the file cannot be read or holds no faces.
Model convertObj(const std::string& objPath, const Options& options);
// The model file's text (engine/core/ModelFile.h).
std::string modelJson(const Model& model);

}  // namespace dh::meshconv
