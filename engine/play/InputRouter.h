#pragma once
// The window's input handed to the game: pointer presses, moves and releases to the UI with their
// pointer ids (the mouse is -1), and on the desktop the keys: WASD and the arrows as the joystick,
// the others as the game binds them to its buttons, each only while its button is shown. A key shows the
// key hints again after a touch hid them.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/UiScene.h"
#include "engine/window/InputQueue.h"

namespace dh {

class InputRouter {
 public:
  InputRouter(UiScene& ui, std::vector<KeyBinding> keys) : ui_(ui), keys_(std::move(keys)) {}
  // Between frames: the events in the order they came, then the keys' stick if it changed.
  void route(const std::vector<InputEvent>& events, glm::vec2 keyAxes);
  // Presses the first shown button the key is bound to, as its key press does (a pad's buttons are keys
  // of the table), without switching the key hints.
  void pressKey(Key key);

 private:
  UiScene& ui_;
  std::vector<KeyBinding> keys_;
  glm::vec2 heldAxes_{0.0f};
};

}  // namespace dh
