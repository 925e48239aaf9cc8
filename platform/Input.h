#pragma once
// Pointers as the game reads them: the current touches (by index) and the mouse.
#include <optional>

#include "platform/Math.h"

namespace dh {

// A press or release on a UI object. Touches carry their finger id (0, 1, ...); the mouse carries -1.
struct PointerEvent {
  int pointerId = -1;
  Vec2 position{};
};

class Input {
 public:
  virtual ~Input() = default;
  virtual int touchCount() const = 0;
  virtual Vec2 touchPosition(int index) const = 0;  // screen pixels
  virtual Vec2 mousePosition() const = 0;
  // Where the finger with this id is (the id its press carried), or the mouse for -1; none for a
  // finger that is not down. Ids are not indices into the current touches: a finger keeps its id
  // when an earlier one lifts.
  virtual std::optional<Vec2> pointerPosition(int pointerId) const = 0;
};

}  // namespace dh
