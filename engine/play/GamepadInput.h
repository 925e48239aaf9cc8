#pragma once
// A gamepad played like the screen: the left stick walks (as the keyboard's stick does), the right stick
// looks (as the mouse dragging on the look field), A presses the hand's key and Start the pause's key,
// each once per press. A stick inside its dead zone counts as let go.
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

  // The frame's events: `lookAt` is a point of the look field, `screenHeight` in pixels, `dt` seconds.
  std::vector<InputEvent> events(const PadState& pad, glm::vec2 lookAt, float screenHeight, float dt);
  // The left stick as the keyboard's stick: x right, y forward.
  static glm::vec2 walk(const PadState& pad);

 private:
  PadState last_;
  std::optional<glm::vec2> finger_;  // where the right stick's drag has got to
};

}  // namespace dh
