#pragma once
// A gamepad as the game reads it (GLFW's gamepad mapping): the two sticks, x right and y down as GLFW
// gives them, and the buttons the game uses.
#include <glm/glm.hpp>

namespace dh {

struct PadState {
  glm::vec2 left{0.0f}, right{0.0f};
  bool hand = false;   // A (the bottom face button)
  bool pause = false;  // Start
  bool sit = false;    // the left shoulder
  bool lamp = false;   // the right shoulder
};

}  // namespace dh
