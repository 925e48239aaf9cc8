// The game's desktop keys and the look the runner steers.
#include "game/ScriptTable.h"

namespace dh::game {

const GameTable& table() {
  static const GameTable t{
      .scripts = scriptTypes(),
      .keys =
          {
              {Key::Escape, {"MainMenu.PauseClick", "MainMenu.ContinueClick"}},
              {Key::E, {"Raycasthit.El"}},
              {Key::Space, {"Raycasthit.El"}},
          },
      .look = {.dragScript = "FixedTouchField", .pitchField = "XRotation"},
  };
  return t;
}

}  // namespace dh::game
