#pragma once
// Mouse look on the desktop, the way first-person players expect it: a click into the look field (a
// node that hears pointers and is no button) captures the pointer, so that moving the mouse looks
// with no button held; Escape or Pause lets it go (and goes on to pause), and so does the look field going
// away (a capture, the pause, the ending). While captured the mouse's press on the field stays held:
// its release and further clicks are not passed on.
#include <functional>
#include <vector>

#include "engine/runtime/UiScene.h"
#include "engine/window/InputQueue.h"

namespace dh {

class MouseLook {
 public:
  // `capture(true)` hides and frees the system cursor from the window's edges, `capture(false)` gives
  // it back.
  MouseLook(UiScene& ui, std::function<void(bool)> capture) : ui_(ui), capture_(std::move(capture)) {}

  // The frame's events as the UI is to get them.
  std::vector<InputEvent> filter(const std::vector<InputEvent>& events);
  bool captured() const { return field_ != nullptr; }

 private:
  // The captured field is still a node of the UI (a reload makes new ones) and shown.
  bool fieldShown() const;
  void release(std::vector<InputEvent>& out);

  UiScene& ui_;
  std::function<void(bool)> capture_;
  const ui::Node* field_ = nullptr;  // the look field holding the captured press
  glm::vec2 mouse_{0.0f};
};

}  // namespace dh
