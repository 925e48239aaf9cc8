// Buttons, toggles, sliders and the joystick of a loaded scene, as the scripts and the runner see them.
#include "UiFixture.h"

namespace dh::test {
namespace {

TEST_F(UiSceneTest, ButtonsRunTheirOperationOnlyWhileShown) {
  sim.run("press Play\nexpect Logic/MenuProbe.plays == 1\nexpect Second/MenuProbe.plays == 0");
  testing::internal::CaptureStderr();
  sim.run("press Hidden\nexpect MenuProbe.plays == 1");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "line 1: press Hidden: it is not shown, so nothing was pressed\n");
  sim.run("press Back\nexpect Second/MenuProbe.plays == 1\nexpect Logic/MenuProbe.plays == 1");
  sim.run("set active:Pages false\npress Back\nexpect Second/MenuProbe.plays == 1");

  click({200, 850});  // on the label: it carries a script, but one that hears no pointers
  click({500, 850});  // where the hidden button lies
  EXPECT_EQ(sim.get("Logic/MenuProbe.plays"), "2");
  sim.run("set active:Hidden true");
  click({500, 850});
  EXPECT_EQ(sim.get("Logic/MenuProbe.plays"), "3");

  sim.run("expect text:Label == Play\nexpect enabled:Play == true");
  const UiHooks hooks = uiHooks(&sim.ui());
  EXPECT_FALSE(hooks.press(object("Label")));
  EXPECT_FALSE(hooks.press(object("Logic")));
}

TEST_F(UiSceneTest, KeysPressTheFirstShownButtonOfAnOperationAndHoldTheStick) {
  EXPECT_TRUE(ui.pressButtonBoundTo("MenuProbe.Play"));
  sim.run("expect Logic/MenuProbe.plays == 1\nset active:Play false");
  EXPECT_TRUE(ui.pressButtonBoundTo("MenuProbe.Play"));
  sim.run("expect Second/MenuProbe.plays == 1\nset active:Pages false");
  EXPECT_FALSE(ui.pressButtonBoundTo("MenuProbe.Play"));
  EXPECT_FALSE(ui.pressButtonBoundTo("MenuProbe.Sound")) << "a toggle is no button";
  sim.run("expect Logic/MenuProbe.plays == 1\nexpect Second/MenuProbe.plays == 1");

  EXPECT_TRUE(ui.holdFirstJoystick(-1, 0));
  sim.run("frames 1\nexpect MenuProbe.h ~= -1");
  EXPECT_TRUE(ui.holdFirstJoystick(0, 0));
  sim.run("frames 1\nexpect MenuProbe.h == 0");
}

TEST_F(UiSceneTest, ToggleAndSliderChangesReachTheirHandlers) {
  sim.run("press Sound\nexpect MenuProbe.soundSeen == false");
  click({150, 650}, 0);
  EXPECT_EQ(sim.get("MenuProbe.soundSeen"), "true");

  EXPECT_EQ(sim.get("pos:Knob"), "260 420 0") << "the knob starts at the value 4.5";
  ui.pointerDown(1, {200, 420});  // a quarter along
  EXPECT_EQ(sim.get("MenuProbe.heard"), "3");
  ui.pointerMove(1, {9999, 420});  // the handler trips over an empty reference past 10: the UI carries on
  ui.pointerMove(1, {300, 420});
  ui.pointerUp(1, {300, 420});
  EXPECT_EQ(sim.get("MenuProbe.heard"), "5.5");
  EXPECT_EQ(sim.get("MenuProbe.changes"), "3");
  EXPECT_EQ(sim.get("pos:Knob"), "300 420 0");
}

TEST_F(UiSceneTest, JoystickValuesReachTheScripts) {
  sim.run(
      "joystick 0.5 -0.25\nframes 1\nexpect MenuProbe.h ~= 0.5\nexpect MenuProbe.v ~= -0.25\n"
      "expect pos:Handle ~= 350 175 0");
  sim.run("joystick 0 1\nframes 1\nexpect MenuProbe.h ~= 0\nexpect MenuProbe.v ~= 1");
  sim.run("joystick 1 1\nframes 1\nexpect MenuProbe.h ~= 0.70710678\nexpect MenuProbe.v ~= 0.70710678");
  sim.run("joystick 0 0\nframes 1\nexpect MenuProbe.h == 0\nexpect pos:Handle ~= 300 200 0");

  ui.pointerDown(3, {300, 280});  // a thumb on the stick itself, 0.8 of the radius: past the dead zone
  sim.run("frames 1\nexpect MenuProbe.v ~= 0.7777778");
  sim.run("joystick 1 0\nframes 1\nexpect MenuProbe.h ~= 0");  // the thumb keeps the stick
  ui.pointerUp(3, {300, 280});
  sim.run("frames 1\nexpect MenuProbe.v == 0");
}

TEST_F(UiSceneTest, UiPositionsAreScreenPixelsAndFollowTheScreen) {
  sim.run("expect pos:Play == 100 800 0\nset pos:Play 50 60 0\nexpect pos:Play == 50 60 0");
  click({250, 850});
  EXPECT_EQ(sim.get("MenuProbe.plays"), "0") << "the button moved away";
  sim.runtime().setScreenSize({960, 540});
  sim.run("frames 1\nexpect pos:Stick == 100 50 0");
  click({325, 325}, 0);  // the back button at half size
  EXPECT_EQ(sim.get("Second/MenuProbe.plays"), "1");
}

TEST_F(UiSceneTest, AnimationsMoveAWidgetOnTheScreen) {
  sim.run("frames 30\nexpect pos:Banner ~= 1500 950 0\nframes 40\nexpect pos:Banner ~= 1500 1000 0");
}

}  // namespace
}  // namespace dh::test
