#pragma once
// Triangles of the mesh shapes, in the one vertex layout the scene shader reads.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace dh {

struct SceneVertex {
  glm::vec3 position;  // world space in static batches, object space in shape meshes
  glm::vec3 normal;
  // Where the vertex lies on its face, in object-space metres: u level (across a wall, along the
  // longer side of a floor or top), v up a wall (or across a floor); z is 1 where the face is longer
  // along v than along u, so that grain and boards can follow a face's length instead.
  glm::vec3 uv;
  std::array<std::uint8_t, 4> color;  // straight alpha
  std::array<std::uint8_t, 4> glow;   // emissive rgb, material index
};

struct MeshData {
  std::vector<SceneVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, outward faces counter-clockwise in x-y-z terms
  std::size_t triangleCount() const { return indices.size() / 3; }
};

// Triangles with their looks in an object's frame, shared by every instance that shows them.
struct MeshModel {
  MeshData data;
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
};

// A model of the shapes, each placed by `instance.world` in the model's frame with its look.
MeshModel modelOf(const std::vector<MeshInstance>& shapes);

// Appends the shape in object space, centred, of full extent `size`, white, no glow, plaster.
void appendShape(Shape shape, glm::vec3 size, MeshData& out);

// Appends the instance in world space, its colour, glow and material written into the vertices (a
// model's own looks are kept).
void appendInstance(const MeshInstance& instance, MeshData& out);

}  // namespace dh
