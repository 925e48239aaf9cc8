#include "engine/play/InputRouter.h"

namespace dh {

void InputRouter::pressKey(Key key) {
  for (const KeyBinding& b : keys_) {
    if (b.key != key) continue;
    for (const std::string& op : b.operations)
      if (ui_.pressButtonBoundTo(op)) return;
  }
}

void InputRouter::route(const std::vector<InputEvent>& events, glm::vec2 keyAxes) {
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputKind::PointerDown: ui_.pointerDown(e.pointerId, e.position); break;
      case InputKind::PointerMove: ui_.pointerMove(e.pointerId, e.position); break;
      case InputKind::PointerUp: ui_.pointerUp(e.pointerId, e.position); break;
      case InputKind::KeyDown:
        ui_.system().showKeyHints(true);
        pressKey(e.key);
        break;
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
