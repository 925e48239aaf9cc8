/*
 * Turns browser touch, mouse and key events into calls on the InputQueue. The constructor
 * registers three static-style handlers with emscripten and passes the PageInput as their data
 * pointer, through which each handler reaches the queue and the touch ids. Pointer positions go
 * through canvasPixels first, so the queue receives them in drawing-buffer pixels. A handler's
 * return value decides whether the browser's default action is suppressed (EM_TRUE) or left alone.
 */
#include "PageInput.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include <emscripten/html5.h>

namespace dh::web {

namespace {

constexpr const char* kCanvas = "#canvas";

// Matches the event's `code`, which names the physical key, so W, A, S and D keep their places on
// any keyboard layout. A linear search; a key outside the table gives nullopt.
std::optional<Key> keyOf(const char* code) {
  // clang-format off
  static constexpr std::array<std::pair<const char*, Key>, 17> kKeys{{
      {"KeyW", Key::W}, {"KeyA", Key::A}, {"KeyS", Key::S}, {"KeyD", Key::D},
      {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
      {"Escape", Key::Escape}, {"KeyE", Key::E}, {"Space", Key::Space},
      {"KeyC", Key::C}, {"KeyF", Key::F}, {"Digit1", Key::Digit1}, {"Digit2", Key::Digit2},
      {"Digit3", Key::Digit3}, {"Pause", Key::Pause},
  }};
  // clang-format on
  for (const auto& [name, key] : kKeys)
    if (std::strcmp(name, code) == 0) return key;
  return std::nullopt;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto& self = *static_cast<PageInput*>(data);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that merely rest on the screen; without this check a second
    // finger's touchstart would press the first one again.
    if (!t.isChanged) continue;
    const glm::vec2 p = canvasPixels(t.targetX, t.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: self.queue().pointerDown(self.touchIds().down(t.identifier), p); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        // A finger with no id on record is skipped.
        if (const auto id = self.touchIds().find(t.identifier)) self.queue().pointerMove(*id, p);
        break;
      default:  // end and cancel
        if (const auto id = self.touchIds().up(t.identifier)) self.queue().pointerUp(*id, p);
        break;
    }
  }
  return EM_TRUE;  // no scrolling, zooming, long-press menu or made-up mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto& queue = static_cast<PageInput*>(data)->queue();
  const glm::vec2 p = canvasPixels(e->targetX, e->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE: queue.pointerMove(kMousePointer, p); return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button == 0) queue.pointerDown(kMousePointer, p);
      return EM_FALSE;
    default:  // heard on the window, where the canvas's own position is not given: where the mouse last was
      // A press that began outside the canvas never reached the queue, so its release is dropped
      // here.
      if (e->button == 0 && queue.mouseDown()) queue.pointerUp(kMousePointer, queue.mousePosition());
      return EM_FALSE;
  }
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  const std::optional<Key> key = keyOf(e->code);
  if (!key) return EM_FALSE;  // the browser's own keys (reload, developer tools) keep working
  auto& queue = static_cast<PageInput*>(data)->queue();
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    // Auto-repeat is not queued, yet the event still counts as handled below, so holding Space
    // does not scroll the page.
    if (!e->repeat) queue.keyDown(*key);
  } else {
    queue.keyUp(*key);
  }
  return EM_TRUE;
}

}  // namespace

glm::vec2 canvasPixels(double cssX, double cssY) {
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  int width = 1, height = 1;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  // The fallback to 1 avoids dividing by zero while the canvas has no size on the page.
  const double sx = width / (cssWidth > 0 ? cssWidth : 1);
  const double sy = height / (cssHeight > 0 ? cssHeight : 1);
  // With a 400 by 300 CSS canvas and an 800 by 600 buffer, (100, 50) becomes (200, 500): y is
  // flipped in CSS pixels, then scaled.
  return {static_cast<float>(cssX * sx), static_cast<float>((cssHeight - cssY) * sy)};
}

PageInput::PageInput(InputQueue& queue) : queue_(queue) {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
  // A release outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  // Heard on the window, so keys arrive without the canvas having focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
}

}  // namespace dh::web
