/*
 * Packs a CPU mesh into static vertex and index buffers and draws it with one indexed call. The
 * constructor does all the uploading and records the layout in the vertex array, so draw() needs
 * only that array, the index count and the index type chosen at upload.
 */
#include "engine/render/GpuMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/ShaderSources.h"

namespace dh {

namespace {

// SceneVertex as uploaded: 32 bytes instead of 44. The uv's z, 0 or 1, rides in the normal's fourth field.
struct PackedVertex {
  glm::vec3 position;
  std::uint32_t normal;
  glm::vec2 uv;
  std::array<std::uint8_t, 4> color;
  std::array<std::uint8_t, 4> glow;
};

void attribute(GLuint slot, GLint components, GLenum type, bool normalized, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, components, type, normalized ? GL_TRUE : GL_FALSE, sizeof(PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

template <typename Index>
void uploadIndices(const std::vector<std::uint32_t>& indices) {
  const std::vector<Index> narrow(indices.begin(), indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(Index)), narrow.data(),
               GL_STATIC_DRAW);
}

}  // namespace

std::uint32_t packNormal(glm::vec3 n, bool alongV) {
  auto field = [](float v) {
    // Clamping first keeps the result within -511..511. The mask then keeps the low ten bits of
    // the two's complement: -1 gives -511, stored as 513, and its sign bits cannot spill into the
    // next field.
    const auto i = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<std::uint32_t>(i) & 0x3ffu;
  };
  return field(n.x) | field(n.y) << 10 | field(n.z) << 20 | (alongV ? 1u : 0u) << 30;
}

GpuMesh::GpuMesh(const MeshData& data, VertexLook look) : indexCount(static_cast<GLsizei>(data.indices.size())) {
  std::vector<PackedVertex> packed;
  packed.reserve(data.vertices.size());
  for (const SceneVertex& v : data.vertices)
    packed.push_back({v.position, packNormal(v.normal, v.uv.z > 0.5f), glm::vec2(v.uv), v.color, v.glow});
  // Bound before the index buffer, because the element buffer binding is stored in the vertex
  // array.
  glBindVertexArray(vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
  // Compares the vertex count, not the index count: 65536 vertices still fit, as their highest
  // index is 65535.
  if (data.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
    indexType = GL_UNSIGNED_SHORT;
    uploadIndices<std::uint16_t>(data.indices);
  } else {
    uploadIndices<std::uint32_t>(data.indices);
  }
  attribute(shaders::kPosition, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
  attribute(shaders::kNormal, 4, GL_INT_2_10_10_10_REV, true, offsetof(PackedVertex, normal));
  attribute(shaders::kUv, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
  // With PerDraw these two arrays stay disabled, so the shader reads the current constant
  // attribute values instead.
  if (look == VertexLook::InVertices) {
    attribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
    attribute(shaders::kGlow, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, glow));
  }
  // Unbound so that a later element buffer binding cannot replace this mesh's own.
  glBindVertexArray(0);
}

void GpuMesh::draw() const {
  glBindVertexArray(vertexArray.id());
  glDrawElements(GL_TRIANGLES, indexCount, indexType, nullptr);
}

}  // namespace dh
