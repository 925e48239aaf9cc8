#include "engine/render/FrameInFlight.h"

#include <utility>

namespace dh {

namespace {
void waitFor(GLsync fence) {
  // The flush bit hands over whatever is still unflushed, so that the fence can ever signal.
  while (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED) == GL_TIMEOUT_EXPIRED) {}
  glDeleteSync(fence);
}
}  // namespace

FrameInFlight::~FrameInFlight() {
  if (previous_) glDeleteSync(previous_);
}

void FrameInFlight::endFrame() {
  GLsync ended = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (previous_) waitFor(previous_);
  previous_ = ended;
}

void FrameInFlight::drain() {
  if (previous_) waitFor(std::exchange(previous_, nullptr));
}

}  // namespace dh
