#pragma once
// The pointers as scripts read them: current touches in the order they went down, and the mouse.
#include <utility>
#include <vector>

#include "platform/Input.h"

namespace dh::ui {

class PointerInput final : public Input {
 public:
  static constexpr int kMouse = -1;

  int touchCount() const override { return int(touches_.size()); }
  // (0, 0) for an index outside the list.
  Vec2 touchPosition(int index) const override;
  Vec2 mousePosition() const override { return mouse_; }
  std::optional<Vec2> pointerPosition(int pointerId) const override;

  void down(int pointerId, Vec2 pos);
  void move(int pointerId, Vec2 pos);
  void up(int pointerId, Vec2 pos);

 private:
  std::vector<std::pair<int, Vec2>>::iterator find(int pointerId);

  std::vector<std::pair<int, Vec2>> touches_;  // finger id, screen position
  Vec2 mouse_{};
};

}  // namespace dh::ui
