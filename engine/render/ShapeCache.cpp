/*
 * Makes GPU meshes on first request and hands out references into its maps; a model's stays valid
 * until dropUnusedModels erases the entry.
 */
#include "engine/render/ShapeCache.h"

#include <cmath>

namespace dh {

const ShapeCache::Entry& ShapeCache::get(Shape shape, glm::vec3 size) {
  // Rounding lets nearly equal sizes share the first one's mesh: 0.5 and 0.50001 both give 5000.
  auto tenth = [](float v) { return static_cast<int>(std::lround(v * 1e4f)); };
  Entry& e = entries_[Key{shape, tenth(size.x), tenth(size.y), tenth(size.z)}];
  if (!e.mesh) {
    MeshData data;
    appendShape(shape, size, data);
    e.triangles = data.triangleCount();
    e.mesh = std::make_unique<GpuMesh>(data, VertexLook::PerDraw);
  }
  return e;
}

const ShapeCache::Entry& ShapeCache::get(const std::shared_ptr<const MeshModel>& model) {
  ModelEntry& e = models_[model.get()];
  if (!e.model) {
    e.model = model;
    e.entry.triangles = model->data.triangleCount();
    e.entry.mesh = std::make_unique<GpuMesh>(model->data, VertexLook::InVertices);
  }
  return e.entry;
}

void ShapeCache::dropUnusedModels() {
  // A count of one means that only the cache's own pointer is left.
  std::erase_if(models_, [](const auto& m) { return m.second.model.use_count() == 1; });
}

}  // namespace dh
