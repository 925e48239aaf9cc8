#pragma once
// When to hand the frame issued so far to the rasteriser. Mesa's software rasteriser (llvmpipe) sorts
// triangles into screen tiles on the thread that issues them and starts its raster threads only at a
// flush, so a frame issued in one go leaves those threads idle while it is issued, and the issuing
// thread idle while they draw. Flushing every few draws lets the two overlap. A tiling GPU (a phone's)
// pays for each flush with a store of the whole target, so any other renderer never flushes early.
#include <string_view>

namespace dh {

class FlushPacing {
 public:
  // By the GL_RENDERER string.
  static FlushPacing forRenderer(std::string_view renderer);
  explicit FlushPacing(int drawsPerFlush = 0) : drawsPerFlush_(drawsPerFlush) {}

  // Counts a draw; true when the work so far should be flushed.
  bool afterDraw();
  // True when the renderer is paced at all: then a pass that ends before other work starts flushes too.
  bool paced() const { return drawsPerFlush_ > 0; }
  int drawsPerFlush() const { return drawsPerFlush_; }

 private:
  int drawsPerFlush_;
  int sinceFlush_ = 0;
};

}  // namespace dh
