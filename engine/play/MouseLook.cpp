/*
 * Filters the frame's events between the window and the UI, holding one mouse press on the look
 * field while the pointer is captured.
 */
#include "engine/play/MouseLook.h"

namespace dh {

std::vector<InputEvent> MouseLook::filter(const std::vector<InputEvent>& events) {
  std::vector<InputEvent> out;
  if (field_ && !fieldShown()) release(out);
  for (const InputEvent& e : events) {
    const bool mouse = e.kind <= InputKind::PointerUp && e.pointerId == kMousePointer;
    if (mouse) mouse_ = e.position;
    if (mouse && field_ && e.kind != InputKind::PointerMove) continue;
    if (mouse && !field_ && e.kind == InputKind::PointerDown) {
      const ui::Node* hit = ui_.system().hitAt(e.position);
      if (hit && hit->hearsPointers() && !hit->button()) {
        field_ = hit;
        capture_(true);
      }
    }
    // The release goes out ahead of the key, so the UI sees the drag end before the pause key
    // arrives.
    if (field_ && e.kind == InputKind::KeyDown && (e.key == Key::Escape || e.key == Key::Pause)) release(out);
    out.push_back(e);
  }
  return out;
}

// Compares addresses without reading through `field_`, since its node may already be gone.
bool MouseLook::fieldShown() const {
  for (const auto& n : ui_.system().nodes())
    if (n.get() == field_) return n->shown();
  return false;
}

void MouseLook::release(std::vector<InputEvent>& out) {
  out.push_back({.kind = InputKind::PointerUp, .pointerId = kMousePointer, .position = mouse_});
  field_ = nullptr;
  capture_(false);
}

}  // namespace dh
