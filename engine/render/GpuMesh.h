#pragma once
// Triangles uploaded to the GPU in the scene vertex layout.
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

  GpuMesh(const MeshData& data, VertexLook look);
  void draw() const;
};

}  // namespace dh
