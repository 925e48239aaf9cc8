#pragma once
// What the runner needs from the UI, when there is one, and where the headless runtime's UI gives it.
#include <functional>
#include <optional>

#include "engine/core/Runtime.h"

namespace dh {

struct UiHooks {
  enum class Phase { Down, Move, Up };
  std::function<bool(Object&)> press;                      // runs a shown button's operation
  std::function<bool(Object&)> shown;                      // whether a UI object is shown on screen
  std::function<bool(Object&, float, float)> setJoystick;  // sets a joystick's values
  // The centre of a UI object's rectangle in screen pixels; none for an object without one.
  std::function<std::optional<Vec2>(Object&)> rectCentre;
  // A pointer event as the screen would give it, routed to whatever lies under it.
  std::function<void(Phase, int pointerId, Vec2 position)> pointer;
};

class UiScene;

// The hooks of a runtime's UI subsystem; empty when there is none.
UiHooks uiHooks(UiScene* ui);

}  // namespace dh
