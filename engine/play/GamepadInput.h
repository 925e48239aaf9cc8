#pragma once
// A gamepad played like the screen and the keyboard: the left stick walks (as the keyboard's stick does),
// the right stick looks (as the mouse dragging on the look field), and each button is a key of the game's
// key table, pressed once per press: A the hand's key (E), Start the way back (Escape: the pause, or
// continue), the left shoulder the sit key (C), the right shoulder the lamp key (F). A stick inside its
// dead zone counts as let go.
#include <optional>
#include <vector>

#include "engine/window/InputQueue.h"
#include "engine/window/PadState.h"

namespace dh {

class GamepadInput {
 public:
  static constexpr float kDeadZone = 0.15f;
  // The view turns as a drag over this share of the screen's height a second at full tilt.
  static constexpr float kLookHeightsPerSecond = 0.9f;

  // The frame's look drag: `lookAt` is a point of the look field, `screenHeight` in pixels, `dt` seconds.
  std::vector<InputEvent> events(const PadState& pad, glm::vec2 lookAt, float screenHeight, float dt);
  // The keys of the buttons that went down since the last call.
  std::vector<Key> pressed(const PadState& pad);
  // The left stick as the keyboard's stick: x right, y forward.
  static glm::vec2 walk(const PadState& pad);
  // Whether the pad is being played: a button held or a stick past its dead zone (the key hints then
  // show its buttons).
  static bool inUse(const PadState& pad);

 private:
  PadState last_;
  std::optional<glm::vec2> finger_;  // where the right stick's drag has got to
};

}  // namespace dh
