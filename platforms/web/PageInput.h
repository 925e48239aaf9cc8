#pragma once
// The page's input through the browser's own events (emscripten's html5 callbacks) into the game's
// InputQueue: every finger of a touch screen with the small id a phone would give it, the mouse as
// pointer -1 and the keys the desktop window knows. Positions are canvas pixels, y up. The page's own
// reactions to those events (scrolling, zooming, pull-to-refresh, the long-press menu, the mouse events a
// browser makes up after a touch) are prevented.
#include "engine/window/InputQueue.h"
#include "engine/window/TouchIds.h"

namespace dh::web {

class PageInput {
 public:
  // Listens on the canvas (pointers) and the window (keys) from now on; `queue` must outlive this.
  explicit PageInput(InputQueue& queue);
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  InputQueue& queue() { return queue_; }
  TouchIds& touchIds() { return touchIds_; }

 private:
  InputQueue& queue_;
  TouchIds touchIds_;
};

// A position in the canvas's CSS pixels (y down), as canvas pixels with y up.
glm::vec2 canvasPixels(double cssX, double cssY);

}  // namespace dh::web
