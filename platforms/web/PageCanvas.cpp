/*
 * Matches the canvas's drawing buffer to its laid-out CSS size in device pixels and reports the
 * result.
 */
#include "platforms/web/PageCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

namespace dh::web {

PageCanvas fitCanvasToPage() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  PageCanvas c;
  // At least one pixel, so a collapsed canvas cannot make callers' aspect ratio divide by zero.
  c.width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  c.height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  c.pixelRatio = static_cast<float>(ratio);
  int width = 0, height = 0;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  // Setting a canvas's size clears it, even to the same values.
  if (width != c.width || height != c.height) emscripten_set_canvas_element_size("#canvas", c.width, c.height);
  return c;
}

}  // namespace dh::web
