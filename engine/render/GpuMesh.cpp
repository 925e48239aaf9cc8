#include "engine/render/GpuMesh.h"

#include <cstddef>

#include "engine/render/ShaderSources.h"

namespace dh {

namespace {

void attribute(GLuint slot, GLint components, GLenum type, bool normalized, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, components, type, normalized ? GL_TRUE : GL_FALSE, sizeof(SceneVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data, VertexLook look) : indexCount(static_cast<GLsizei>(data.indices.size())) {
  glBindVertexArray(vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(SceneVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  attribute(shaders::kPosition, 3, GL_FLOAT, false, offsetof(SceneVertex, position));
  attribute(shaders::kNormal, 3, GL_FLOAT, false, offsetof(SceneVertex, normal));
  attribute(shaders::kUv, 3, GL_FLOAT, false, offsetof(SceneVertex, uv));
  if (look == VertexLook::InVertices) {
    attribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(SceneVertex, color));
    attribute(shaders::kGlow, 4, GL_UNSIGNED_BYTE, true, offsetof(SceneVertex, glow));
  }
  glBindVertexArray(0);
}

void GpuMesh::draw() const {
  glBindVertexArray(vertexArray.id());
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace dh
