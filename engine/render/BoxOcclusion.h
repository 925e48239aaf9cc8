#pragma once
// Which of a frame's doubtful batches (the rooms of the floors above and below, seen only through a
// stairwell) show past the depth already laid down: each one's bounding box is drawn under an
// occlusion query, writing neither depth nor colour. Whatever part of a batch shows, some front face of
// its box shows in front of it.
//
// The answers are read when they have come, never waited for: asking for one before it has come waits
// for all the work issued before it, the last frame's included, which stalls the frame mid-way (and
// WebGL never answers in the frame that asks). A batch shows as its latest answer said, so a room
// coming into sight through an opening shows a frame or two late; a batch not answered yet shows (it
// is never hidden on a guess).
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObjects.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/StaticBatches.h"

namespace dh {

class BoxOcclusion {
 public:
  // Needs the program drawing the boxes bound (`model`: where it takes the object transform) and the
  // depth laid so far. A box the eye stands in, or within `margin` of, shows.
  std::vector<const StaticBatches::Batch*> shown(std::span<const StaticBatches::Batch* const> doubtful, glm::vec3 eye,
                                                 float margin, GLint model);
  // The batches were made again: the old ones' answers say nothing of the new ones at their addresses.
  void forget() { asked_.clear(); }

 private:
  struct Asked {
    gl::Query query;
    bool pending = false;     // a query is in flight
    bool shows = true;        // the latest answer (shown until the first)
    std::uint64_t frame = 0;  // the last frame the batch was doubtful in
  };

  std::uint64_t frame_ = 0;
  std::unordered_map<const StaticBatches::Batch*, Asked> asked_;
  ShapeCache box_;
};

}  // namespace dh
