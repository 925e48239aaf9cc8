#pragma once
// The widget test scene under the headless runtime, with the probes as its scripts.
#include "UiProbes.h"
#include "engine/runtime/UiScene.h"
#include "tests/support/Sim.h"

namespace dh::test {

struct UiSceneTest : ::testing::Test {
  Sim sim{DH_SOURCE_DIR "/tests/scenes/ui-widgets.json", 1, uiProbeTypes()};
  UiScene& ui = sim.ui();

  UiSceneTest() { sim.run("load"); }
  Object& object(const std::string& path) { return *sim.runtime().findObject(path); }
  void click(Vec2 at, int pointer = -1) {
    ui.pointerDown(pointer, at);
    ui.pointerUp(pointer, at);
  }
};

}  // namespace dh::test
