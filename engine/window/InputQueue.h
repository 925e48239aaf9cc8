#pragma once
// Pointer and key input between two frames, in the order it happened, and the state it leaves:
// the fingers down, the mouse position, the keys held. Positions are screen pixels, y up from the
// bottom-left corner.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Controls.h"

namespace dh {

constexpr int kMousePointer = -1;  // touches are 0, 1, ...

enum class InputKind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
  InputKind kind = InputKind::PointerMove;
  int pointerId = kMousePointer;
  glm::vec2 position{0.0f};  // pointer events
  Key key = Key::W;          // key events
  bool operator==(const InputEvent&) const = default;
};

struct Touch {
  int id = 0;
  glm::vec2 position{0.0f};
};

class InputQueue {
 public:
  void pointerDown(int id, glm::vec2 position);
  void pointerMove(int id, glm::vec2 position);
  void pointerUp(int id, glm::vec2 position);
  // Repeats of a held key are not events.
  void keyDown(Key key);
  void keyUp(Key key);

  // The events since the last call, oldest first.
  std::vector<InputEvent> drain();

  const std::vector<Touch>& touches() const { return touches_; }  // in the order they went down
  glm::vec2 mousePosition() const { return mouse_; }
  bool mouseDown() const { return mouseDown_; }
  bool keyHeld(Key key) const;
  // WASD and the arrow keys as a stick: x right, y forward, each -1, 0 or 1.
  glm::vec2 keyAxes() const;

 private:
  std::vector<InputEvent> events_;
  std::vector<Touch> touches_;
  glm::vec2 mouse_{0.0f};
  bool mouseDown_ = false;
  std::uint32_t held_ = 0;  // one bit per Key
};

}  // namespace dh
