// Leaving the window pauses once, on leaving, only while the game's time runs and only if wanted.
#include <gtest/gtest.h>

#include "engine/play/AwayPause.h"

namespace dh {
namespace {

TEST(AwayPause, PausesOnceOnLeavingWhileTimeRunsAndWanted) {
  struct Frame {
    bool away, wanted;
    float timeScale;
    bool pauses;
  };
  const Frame frames[] = {
      {false, true, 1, false}, {true, true, 1, true},    // focus lost: pause
      {true, true, 0, false},  {false, true, 0, false},  // away, then back: nothing more
      {true, true, 0, false},                            // left again while paused: already paused
      {false, true, 1, false}, {true, false, 1, false},  // not wanted
      {false, true, 1, false}, {true, true, 1, true},    // wanted again
  };
  AwayPause p;
  for (std::size_t i = 0; i < std::size(frames); ++i)
    EXPECT_EQ(p.onFrame(frames[i].away, frames[i].wanted, frames[i].timeScale), frames[i].pauses) << "frame " << i;
}

}  // namespace
}  // namespace dh
