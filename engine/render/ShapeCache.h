#pragma once
// One GPU mesh per shape and size, shared by every moving instance of that shape and size, and one per
// model, shared by every instance showing it.
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/GpuMesh.h"
#include "engine/render/RenderFrame.h"

namespace dh {

class ShapeCache {
 public:
  struct Entry {
    std::unique_ptr<GpuMesh> mesh;
    std::size_t triangles = 0;
  };
  // Built on first use.
  const Entry& get(Shape shape, glm::vec3 size);
  const Entry& get(const std::shared_ptr<const MeshModel>& model);
  // Either, by what the instance shows.
  const Entry& get(const MeshInstance& m) { return m.model ? get(m.model) : get(m.shape, m.size); }
  // Lets go of the models no instance holds any longer (after a scene is loaded again).
  void dropUnusedModels();

 private:
  using Key = std::tuple<Shape, int, int, int>;  // size in tenths of millimetres
  std::map<Key, Entry> entries_;
  struct ModelEntry {
    std::shared_ptr<const MeshModel> model;  // held, so that its address names no other model meanwhile
    Entry entry;
  };
  std::map<const MeshModel*, ModelEntry> models_;
};

}  // namespace dh
