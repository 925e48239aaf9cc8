/*
 * Groups instances by floor, translucency, sheet and chunk, merges each group's vertices on the
 * CPU, then replaces the old batches with one GPU mesh per group that has triangles. The map keeps
 * batches in key order, so a floor's opaque ones come before its translucent ones.
 */
#include "engine/render/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

namespace dh {

namespace {

// Whether the instance is a slab: thin and wide, whatever way it is turned.
bool isSheet(const MeshInstance& m) {
  // World half extents of 1, 0.1 and 1 give a thickness of 0.2 and an area of 4: a sheet.
  const glm::vec3 half = m.worldHalfExtent();
  return 2.0f * half.y <= StaticBatches::kSheetThickness && 4.0f * half.x * half.z >= StaticBatches::kSheetArea;
}

}  // namespace

void StaticBatches::rebuild(std::span<const MeshInstance> meshes) {
  using Key = std::tuple<int, bool, bool, int, int>;  // floor, translucent, sheet, chunk x, chunk z
  struct Pending {
    MeshData data;
    // Inverted bounds, so that the first vertex sets both.
    glm::vec3 min{INFINITY};
    glm::vec3 max{-INFINITY};
  };
  std::map<Key, Pending> pending;
  for (const MeshInstance& m : meshes) {
    // The centre alone picks the chunk: a long mesh is not split, and its batch's bounds can reach
    // past the square.
    const glm::ivec2 chunk = chunkOf(m.worldCentre());
    const Key key{m.floor, m.color.a < 1.0f, isSheet(m), chunk.x, chunk.y};
    Pending& p = pending[key];
    const std::size_t first = p.data.vertices.size();
    appendInstance(m, p.data);
    for (std::size_t i = first; i < p.data.vertices.size(); ++i) {
      p.min = glm::min(p.min, p.data.vertices[i].position);
      p.max = glm::max(p.max, p.data.vertices[i].position);
    }
  }
  batches_.clear();
  for (auto& [key, p] : pending) {
    if (p.data.indices.empty()) continue;
    Batch b;
    b.floor = std::get<0>(key);
    b.translucent = std::get<1>(key);
    b.sheet = std::get<2>(key);
    b.boundsMin = p.min;
    b.boundsMax = p.max;
    b.triangles = p.data.triangleCount();
    b.mesh = std::make_unique<GpuMesh>(p.data, VertexLook::InVertices);
    batches_.push_back(std::move(b));
  }
}

}  // namespace dh
