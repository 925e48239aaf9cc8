#pragma once
// The static meshes merged into few vertex buffers: one per floor and stretch of ground (a square of
// kChunkSize metres), opaque and translucent apart, and a floor's sheets (its slabs, wide and thin)
// apart from what stands on them: seen from the floor below, the sheets are the ceiling and the rest
// is hidden. Built when the static meshes change.
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/GpuMesh.h"
#include "engine/render/RenderFrame.h"

namespace dh {

class StaticBatches {
 public:
  static constexpr float kChunkSize = 4.0f;
  // The square of ground a mesh centred at `centre` is batched in (x and z over kChunkSize).
  static glm::ivec2 chunkOf(glm::vec3 centre) {
    return {static_cast<int>(std::floor(centre.x / kChunkSize)), static_cast<int>(std::floor(centre.z / kChunkSize))};
  }
  // A sheet is at most this thick and covers at least this much ground (square metres).
  static constexpr float kSheetThickness = 0.3f;
  static constexpr float kSheetArea = 4.0f;

  struct Batch {
    int floor = kAnyFloor;
    bool translucent = false;
    bool sheet = false;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    std::size_t triangles = 0;
    std::unique_ptr<GpuMesh> mesh;
  };

  // Merges the static meshes.
  void rebuild(std::span<const MeshInstance> meshes);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<Batch> batches_;
};

}  // namespace dh
