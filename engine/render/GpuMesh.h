#pragma once
// Triangles uploaded to the GPU in the scene vertex layout, packed: normals in 10 bits a component,
// indices in 16 bits where the mesh has few enough vertices, so that the copy the driver keeps (in the
// game's own memory, with a software renderer) is a sixth smaller.
#include <cstdint>

#include "engine/render/GlObjects.h"
#include "engine/render/ShapeMesh.h"

namespace dh {

// Which vertex attributes come from the buffer. A shape mesh shared by many instances takes its colour,
// glow and material from per-draw constant attributes instead.
enum class VertexLook { InVertices, PerDraw };

struct GpuMesh {
  gl::VertexArray vertexArray;
  gl::Buffer vertices;
  gl::Buffer indices;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_INT;

  GpuMesh(const MeshData& data, VertexLook look);
  void draw() const;
};

// A unit normal as the four signed 10-10-10-2 normalised components of GL_INT_2_10_10_10_REV, with
// `alongV` (the face is longer along v: SceneVertex's uv.z) as the fourth, read as 1 or 0.
std::uint32_t packNormal(glm::vec3 n, bool alongV = false);

}  // namespace dh
