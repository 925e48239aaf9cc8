// The game's desktop keys and the look the runner steers.
#include "game/ScriptTable.h"

namespace dh::game {

const GameTable& table() {
  static const GameTable t{
      .scripts = scriptTypes(),
      .keys =
          {
              // Escape goes back one page: the pause panel's confirmation, the game into the pause panel
              // and out of it again, the options and the difficulty page, the story page, the first
              // run's warning page.
              {Key::Escape,
               {"MainMenu.WarningNo", "MainMenu.PauseClick", "MainMenu.ContinueClick", "MainMenu.GeriButton",
                "MainMenu.GeriButton2", "MainMenu.GeriButton3"}},
              // What the window sends when it is left (and the keyboard's own Pause key): pause, never back.
              {Key::Pause, {"MainMenu.PauseClick"}},
              {Key::E, {"Raycasthit.El"}},
              {Key::Space, {"Raycasthit.El"}},
              {Key::C, {"KameraAnim.Down", "KameraAnim.Up"}},
              {Key::F, {"Raycasthit.FenerAcik", "Raycasthit.FenerKapali"}},
              {Key::Digit1, {"Raycasthit.SariİksirButon"}},
              {Key::Digit2, {"Raycasthit.KirmiziİksirButon"}},
              {Key::Digit3, {"Raycasthit.YesilİksirButon"}},
          },
      .look = {.dragScript = "FixedTouchField", .pitchField = "XRotation"},
  };
  return t;
}

}  // namespace dh::game
