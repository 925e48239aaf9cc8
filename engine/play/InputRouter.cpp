#include "engine/play/InputRouter.h"

namespace dh {

const std::vector<KeyBinding>& keyBindings() {
  static const std::vector<KeyBinding> kBindings{
      {Key::Escape, {"MainMenu.PauseClick", "MainMenu.ContinueClick"}},
      {Key::E, {"Raycasthit.El"}},
      {Key::Space, {"Raycasthit.El"}},
  };
  return kBindings;
}

void InputRouter::pressKey(Key key) {
  for (const KeyBinding& b : keyBindings()) {
    if (b.key == key && pressFirstShown(b.ops)) return;
  }
}

bool InputRouter::pressFirstShown(const std::vector<const char*>& ops) {
  for (const char* op : ops)
    if (ui_.pressButtonBoundTo(op)) return true;
  return false;
}

void InputRouter::route(const std::vector<InputEvent>& events, glm::vec2 keyAxes) {
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputKind::PointerDown: ui_.pointerDown(e.pointerId, e.position); break;
      case InputKind::PointerMove: ui_.pointerMove(e.pointerId, e.position); break;
      case InputKind::PointerUp: ui_.pointerUp(e.pointerId, e.position); break;
      case InputKind::KeyDown: pressKey(e.key); break;
      case InputKind::KeyUp: break;
    }
  }
  // Only a change moves the stick, so a thumb on the on-screen joystick is not let go every frame.
  if (keyAxes != heldAxes_) {
    ui_.holdFirstJoystick(keyAxes.x, keyAxes.y);
    heldAxes_ = keyAxes;
  }
}

}  // namespace dh
