#include "engine/render/FlushPacing.h"

#include <array>

namespace dh {

namespace {

struct Pacing {
  std::string_view rendererStart;
  int drawsPerFlush;
};

// Measured on llvmpipe with two raster threads: every 4 to 16 draws does about equally well, every
// draw or two loses to the flushes' own cost. Each scene in flight holds its own tile lists (about
// 8 MiB more at the peak than never flushing early).
constexpr std::array<Pacing, 1> kPaced{{{"llvmpipe", 16}}};

}  // namespace

FlushPacing FlushPacing::forRenderer(std::string_view renderer) {
  for (const Pacing& p : kPaced)
    if (renderer.starts_with(p.rendererStart)) return FlushPacing(p.drawsPerFlush);
  return FlushPacing();
}

bool FlushPacing::afterDraw() {
  if (drawsPerFlush_ <= 0 || ++sinceFlush_ < drawsPerFlush_) return false;
  sinceFlush_ = 0;
  return true;
}

}  // namespace dh
