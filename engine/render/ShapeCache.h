#pragma once
// One GPU mesh per shape and size, shared by every moving instance of that shape and size.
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
  const Entry& get(MeshShape shape, glm::vec3 size);

 private:
  using Key = std::tuple<MeshShape, int, int, int>;  // size in tenths of millimetres
  std::map<Key, Entry> entries_;
};

}  // namespace dh
