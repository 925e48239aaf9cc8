/*
 * Each call records input twice: as an event in call order, which drain() hands over and empties,
 * and as the current state of mouse, fingers and keys, which outlasts a drain.
 */
#include "engine/window/InputQueue.h"

#include <algorithm>
#include <utility>

namespace dh {

namespace {
// The key's number is its bit position, so it must stay below 32, the width of held_.
std::uint32_t bit(Key key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

void InputQueue::pointerDown(int id, glm::vec2 position) {
  if (id == kMousePointer) {
    mouse_ = position;
    mouseDown_ = true;
  } else {
    // A repeated down replaces the old entry, so an id is listed once and moves to the end.
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    touches_.push_back({id, position});
  }
  events_.push_back({InputKind::PointerDown, id, position});
}

void InputQueue::pointerMove(int id, glm::vec2 position) {
  if (id == kMousePointer) {
    mouse_ = position;
  } else {
    for (Touch& t : touches_) {
      if (t.id == id) t.position = position;
    }
  }
  events_.push_back({InputKind::PointerMove, id, position});
}

void InputQueue::pointerUp(int id, glm::vec2 position) {
  if (id == kMousePointer) {
    mouse_ = position;
    mouseDown_ = false;
  } else {
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
  }
  events_.push_back({InputKind::PointerUp, id, position});
}

void InputQueue::keyDown(Key key) {
  if ((held_ & bit(key)) != 0) return;
  held_ |= bit(key);
  events_.push_back({InputKind::KeyDown, kMousePointer, {}, key});
}

void InputQueue::keyUp(Key key) {
  if ((held_ & bit(key)) == 0) return;
  held_ &= ~bit(key);
  events_.push_back({InputKind::KeyUp, kMousePointer, {}, key});
}

std::vector<InputEvent> InputQueue::drain() { return std::exchange(events_, {}); }

bool InputQueue::keyHeld(Key key) const { return (held_ & bit(key)) != 0; }

glm::vec2 InputQueue::keyAxes() const {
  auto either = [this](Key a, Key b) { return keyHeld(a) || keyHeld(b) ? 1.0f : 0.0f; };
  // Opposites cancel: D with Left gives 1 - 1 = 0, while D with Right still gives 1, not 2.
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left), either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

}  // namespace dh
