#pragma once
// Frames as a swap chain with one frame queued paces them: the end of a frame waits only for the frame
// before it, so the CPU issues the next frame (logic, scene list, draws) while the rasteriser still
// draws this one. Waiting for each frame itself (glFinish) leaves the rasteriser idle while the next is
// issued, and the issuing thread idle while the rasteriser draws; on a busy machine each such hand-over
// also waits for the scheduler. Needs a current GL ES 3 context for as long as it lives.
#include "engine/render/GlHeaders.h"

namespace dh {

class FrameInFlight {
 public:
  FrameInFlight() = default;
  FrameInFlight(const FrameInFlight&) = delete;
  FrameInFlight& operator=(const FrameInFlight&) = delete;
  ~FrameInFlight();
  // After a frame is issued: marks its end, and waits until the frame before it is drawn.
  void endFrame();
  // Waits until every frame issued so far is drawn.
  void drain();

 private:
  GLsync previous_ = nullptr;
};

}  // namespace dh
