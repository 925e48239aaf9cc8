#pragma once
// Which of a frame's doubtful batches (the rooms of the floors above and below, seen only through a
// stairwell) show past the depth already laid down: each one's bounding box is drawn under an
// occlusion query, writing neither depth nor colour, and the answers are waited for once. Whatever
// part of a batch shows, some front face of its box shows in front of it.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObjects.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/StaticBatches.h"

namespace dh {

class BoxOcclusion {
 public:
  // Needs the depth pass's program bound (`model`: where it takes the object transform) and its depth
  // buffer. A box the eye stands in, or within `margin` of, shows.
  std::vector<const StaticBatches::Batch*> shown(std::span<const StaticBatches::Batch* const> doubtful, glm::vec3 eye,
                                                 float margin, GLint model);

 private:
  std::vector<gl::Query> queries_;
  ShapeCache box_;
};

}  // namespace dh
