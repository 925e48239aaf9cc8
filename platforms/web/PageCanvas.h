#pragma once
// The canvas's drawing buffer kept at the canvas's page size times the device pixel ratio, so that the
// UI is as sharp as the screen (the renderer draws the 3-D view at the layout size's own scale).
namespace dh::web {

struct PageCanvas {
  int width = 1;
  int height = 1;
  float pixelRatio = 1;  // canvas pixels per CSS pixel
};

// Resizes the drawing buffer when the page's size or ratio changed; the canvas as it now is.
PageCanvas fitCanvasToPage();

}  // namespace dh::web
