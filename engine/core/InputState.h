#pragma once
// The pointers as the game reads them, fed by the window (or the scenario runner).
#include <vector>

#include "platform/Input.h"

namespace dh {

class InputState final : public Input {
 public:
  int touchCount() const override { return static_cast<int>(touches.size()); }
  Vec2 touchPosition(int index) const override { return touches.at(static_cast<std::size_t>(index)); }
  Vec2 mousePosition() const override { return mouse; }
  // Touches here carry no ids of their own: finger i is the i-th touch.
  std::optional<Vec2> pointerPosition(int pointerId) const override {
    if (pointerId == -1) return mouse;
    if (pointerId < 0 || pointerId >= touchCount()) return std::nullopt;
    return touches[static_cast<std::size_t>(pointerId)];
  }

  std::vector<Vec2> touches;  // current touches, by index
  Vec2 mouse{0, 0};
};

}  // namespace dh
