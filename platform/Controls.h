#pragma once
// The game's controls as data it hands to the engine: which on-screen operation each desktop key
// presses, and what the scenario runner's `drag` and `aim` steer.
#include <cstdint>
#include <string>
#include <vector>

namespace dh {

// clang-format off
enum class Key : std::uint8_t { W, A, S, D, Up, Down, Left, Right, Escape, E, Space, C, F, Digit1, Digit2, Digit3, Pause };
// clang-format on

// A key presses the first shown button bound to one of its operations ("Type.Operation"), in order.
struct KeyBinding {
  Key key;
  std::vector<std::string> operations;
};

// The look the runner steers: the script on the UI field a finger drags to look around, and the
// float field of the camera's script that keeps the pitch (set too when the runner aims).
struct LookControl {
  std::string dragScript;
  std::string pitchField;
};

}  // namespace dh
