// Pointers on an object whose scripts hear them, the touches and the mouse they read, and the runner's drag.
#include "UiFixture.h"

namespace dh::test {
namespace {

TEST_F(UiSceneTest, ADragIsAFingerOnTheFieldsCentre) {
  sim.run(
      "drag 10 -5 Field\nexpect TouchProbe.pressed == true\nexpect TouchProbe.pointer == 0\n"
      "expect TouchProbe.pressedAt == 1440 540\nframes 3\nexpect TouchProbe.touches == 1\n"
      "expect TouchProbe.delta == 10 -5");
  sim.run("drag 0 3\nframes 2\nexpect TouchProbe.delta == 0 3");
  sim.run(
      "drag 0 0\nexpect TouchProbe.pressed == false\nframes 1\nexpect TouchProbe.touches == 0\n"
      "expect TouchProbe.delta == 0 0");

  // A hidden field hears nothing, though the finger is still a touch.
  sim.run(
      "set active:Field false\ndrag 4 4 Field\nset active:Field true\nexpect TouchProbe.pressed == false\n"
      "frames 1\nexpect TouchProbe.touches == 1\ndrag 0 0\nframes 1\nexpect TouchProbe.touches == 0");

  const UiHooks hooks = uiHooks(&sim.ui());
  EXPECT_FALSE(hooks.rectCentre(object("Logic")));
}

TEST_F(UiSceneTest, TheMouseAndFingersPressTheField) {
  ui.pointerMove(-1, {1000, 100});
  ui.pointerDown(-1, {1000, 100});
  sim.run("expect TouchProbe.pointer == -1\nframes 1\nexpect TouchProbe.touches == 0");
  ui.pointerMove(-1, {1030, 90});
  sim.run("frames 1\nexpect TouchProbe.delta == 30 -10");
  ui.pointerUp(-1, {1030, 90});
  sim.run("expect TouchProbe.pressed == false");

  ui.pointerDown(0, {300, 200});  // a thumb on the joystick first: the field's finger is the second touch
  ui.pointerDown(1, {1500, 500});
  sim.run("expect TouchProbe.pointer == 1\nframes 1\nexpect TouchProbe.touches == 2\nexpect MenuProbe.h == 0");
  ui.pointerUp(1, {1200, 500});  // released off the field: the field still hears it
  sim.run("expect TouchProbe.pressed == false");
}

TEST_F(UiSceneTest, TheRunnerDrivesTheMouseAndASecondFinger) {
  sim.run(
      "pointer mouse move 1000 100\npointer mouse down 1000 100\nexpect TouchProbe.pointer == -1\n"
      "pointer mouse move 1030 90\nframes 1\nexpect TouchProbe.delta == 30 -10\npointer mouse up\n"
      "expect TouchProbe.pressed == false");
  // The look drag goes on while a second finger comes and goes on the joystick.
  sim.run(
      "drag 10 0 Field\npointer 1 down Handle\nframes 2\nexpect TouchProbe.touches == 2\n"
      "expect TouchProbe.delta == 10 0\nexpect TouchProbe.pointer == 0\npointer 1 move 300 150\nframes 1\n"
      "expect MenuProbe.v != 0\npointer 1 up\nframes 1\nexpect TouchProbe.touches == 1\n"
      "pointer 0 up\nframes 1\nexpect TouchProbe.touches == 0\nexpect TouchProbe.pressed == false");

  Scenario sc(sim.runtime(), std::cout, uiHooks(&sim.ui()));
  for (const char* line : {"pointer 1 up", "pointer 1 move 5 5", "pointer 10 down 5 5", "pointer -1 down 5 5",
                           "pointer 2 down Logic", "pointer 2 lift", "pointer 2 up 5 5", "pointer 2 down 5"})
    EXPECT_THROW(sc.runLine(line, 1), ScenarioError) << line;
  sc.runLine("pointer 2 down 5 5", 1);
  EXPECT_THROW(sc.runLine("pointer 2 down 6 6", 2), ScenarioError) << "a touch already down";
}

TEST_F(UiSceneTest, AReloadStartsTheUiAfresh) {
  sim.run(
      "press Sound\njoystick 0 1\ndrag 5 0 Field\nframes 1\nload\nframes 1\n"
      "expect MenuProbe.soundSeen == true\nexpect MenuProbe.v == 0\nexpect TouchProbe.touches == 0\n"
      "expect pos:Handle ~= 300 200 0\npress Play\nexpect MenuProbe.plays == 1");
}

}  // namespace
}  // namespace dh::test
