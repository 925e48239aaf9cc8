// Sitting down and standing up: one button at a time, the seated pose, and speed and footstep pitch
// changed by factors so that they compose with the other writers of the walking speed.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/player-control.json";

TEST(SitStand, DownHalvesAndUpRestoresSpeedAndPitch) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    frames 1
    set PlayerMovement.SpeedMove 3
    expect enabled:Body/Rig == false
    press Canvas/Otur
    expect active:Canvas/Otur == false
    expect active:Canvas/Kalk == true
    expect enabled:Body/Rig == true
    expect flag:Body/Rig/Otur == false
    expect PlayerMovement.SpeedMove == 1.5
    expect pitch:Body == 0.5
    frames 40
    expect state:Body/Rig == Seated
    press Canvas/Kalk
    expect active:Canvas/Kalk == false
    expect active:Canvas/Otur == true
    expect flag:Body/Rig/Otur == true
    expect PlayerMovement.SpeedMove == 3
    expect pitch:Body == 1
    frames 40
    expect state:Body/Rig == Rising
  )");
}

// A capture hides both buttons while seated; the wake-up end shows the sit-down button with the
// standing speed and pitch: the view stands up with them.
TEST(SitStand, TheWakeUpsButtonsStandTheViewUp) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    frames 1
    press Canvas/Otur
    frames 40
    expect state:Body/Rig == Seated
    set active:Canvas/Kalk false
    frames 5
    expect flag:Body/Rig/Otur == false
    set active:Canvas/Otur true
    frames 40
    expect flag:Body/Rig/Otur == true
    expect state:Body/Rig == Rising
    expect active:Canvas/Kalk == false
  )");
}

}  // namespace
