#pragma once
// Pauses the game when its window is left (it loses the focus or is minimised), if the player wants
// it: once on leaving, while the game's time runs, the window's loop sends the Pause key, which presses
// the pause button only (nothing is shown to pause on the menus, the ending or the death screen; Escape
// would go back a page there).
namespace dh {

class AwayPause {
 public:
  // Whether this frame sends the Pause key.
  bool onFrame(bool away, bool wanted, float timeScale) {
    const bool left = away && !wasAway_;
    wasAway_ = away;
    return left && wanted && timeScale > 0;
  }

 private:
  bool wasAway_ = false;
};

}  // namespace dh
