/*
 * Turns pad states into key presses, a walking direction and a simulated mouse drag. pressed() and
 * events() keep state between calls, the last pad and the drag's position, so they are meant to
 * see each frame's pad in turn; walk() and inUse() look at one state alone.
 */
#include "engine/play/GamepadInput.h"

namespace dh {

namespace {

// The key each pad button stands for.
struct PadBinding {
  bool PadState::*button;
  Key key;
};

const std::vector<PadBinding>& padBindings() {
  static const std::vector<PadBinding> kBindings{
      {&PadState::hand, Key::E},
      {&PadState::pause, Key::Escape},
      {&PadState::sit, Key::C},
      {&PadState::lamp, Key::F},
  };
  return kBindings;
}

// Nothing is rescaled: a stick at 0.14 gives zero, one at 0.15 gives 0.15 at once.
glm::vec2 outsideDeadZone(glm::vec2 stick) {
  return glm::length(stick) < GamepadInput::kDeadZone ? glm::vec2(0.0f) : stick;
}

}  // namespace

glm::vec2 GamepadInput::walk(const PadState& pad) {
  const glm::vec2 s = outsideDeadZone(pad.left);
  return {s.x, -s.y};
}

bool GamepadInput::inUse(const PadState& pad) {
  for (const PadBinding& b : padBindings())
    if (pad.*b.button) return true;
  return outsideDeadZone(pad.left) != glm::vec2(0.0f) || outsideDeadZone(pad.right) != glm::vec2(0.0f);
}

std::vector<Key> GamepadInput::pressed(const PadState& pad) {
  std::vector<Key> out;
  for (const PadBinding& b : padBindings())
    if (pad.*b.button && !(last_.*b.button)) out.push_back(b.key);
  // Stored after the loop, which needs the old state to tell a new press from a held button.
  last_ = pad;
  return out;
}

std::vector<InputEvent> GamepadInput::events(const PadState& pad, glm::vec2 lookAt, float screenHeight, float dt) {
  std::vector<InputEvent> out;
  const glm::vec2 look = outsideDeadZone(pad.right);
  if (look == glm::vec2(0.0f)) {
    if (finger_) out.push_back({.kind = InputKind::PointerUp, .pointerId = kMousePointer, .position = *finger_});
    finger_.reset();
    return out;
  }
  // The drag starts at `lookAt` and moves in the same frame. At full tilt, a 1000-pixel screen and
  // 0.02 s give 0.9 * 1000 * 0.02 = 18 pixels.
  if (!finger_) {
    finger_ = lookAt;
    out.push_back({.kind = InputKind::PointerDown, .pointerId = kMousePointer, .position = lookAt});
  }
  // Stick up looks up, as dragging upwards does (screen y runs up).
  *finger_ += glm::vec2(look.x, -look.y) * kLookHeightsPerSecond * screenHeight * dt;
  out.push_back({.kind = InputKind::PointerMove, .pointerId = kMousePointer, .position = *finger_});
  return out;
}

}  // namespace dh
