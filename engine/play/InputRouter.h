#pragma once
// The window's input handed to the game: pointer presses, moves and releases to the UI with their
// pointer ids (the mouse is -1), and on the desktop the keys: WASD and the arrows as the joystick,
// Escape for the pause button (or, while paused, the continue button), E and Space for the hand
// button, each only while its button is shown.
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/UiScene.h"
#include "engine/window/InputQueue.h"

namespace dh {

// The operation each key presses, first shown button first.
struct KeyBinding {
  Key key;
  std::vector<const char*> ops;
};
const std::vector<KeyBinding>& keyBindings();

class InputRouter {
 public:
  explicit InputRouter(UiScene& ui) : ui_(ui) {}
  // Between frames: the events in the order they came, then the keys' stick if it changed.
  void route(const std::vector<InputEvent>& events, glm::vec2 keyAxes);
  // Presses the first shown button bound to one of `ops`; false when none is shown.
  bool pressFirstShown(const std::vector<const char*>& ops);

 private:
  void pressKey(Key key);

  UiScene& ui_;
  glm::vec2 heldAxes_{0.0f};
};

}  // namespace dh
