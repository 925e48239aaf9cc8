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

  std::vector<Vec2> touches;  // current touches, by index
  Vec2 mouse{0, 0};
};

}  // namespace dh
