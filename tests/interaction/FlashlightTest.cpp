// Flashlights: picking one up, and the lamp's two switch buttons.
#include <gtest/gtest.h>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

TEST(Flashlight, PickingOneUpPutsItInHandWithTheLampOnAndTheHouseLightsOut) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("YerFener3", "1.2"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect active:ElFener == true\nexpect active:FenerAButton == true\nexpect active:FenerKButton == false\n"
      "expect active:YerFener3 == false\nexpect active:YerFener1 == true\nexpect active:isik1 == false\n"
      "expect active:isik2 == false\nexpect active:isik3 == false\nexpect playing:AlmaSesi == true");
  // Held now: no other flashlight is offered.
  ASSERT_TRUE(sim.look("YerFener1", "1.0"));
  sim.run("expect Raycasthit.Aktive[0] == false\nexpect active:Hand == false");
}

// The lamp is switched off between the two presses so that a repeated pick-up would show. A
// pick-up turns FenerAButton on and FenerKButton off, the reverse of what is expected at the end
// here.
TEST(Flashlight, AMarkLeftFromThePickUpPicksUpNothingOnALaterPress) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("YerFener3", "1.2"));
  ASSERT_TRUE(sim.press());
  sim.run("call Raycasthit.FenerAcik");
  // Straight onto a drawer: the flashlight's mark is still set when the hand is pressed.
  ASSERT_TRUE(sim.look("WoodenTable_03_drawer02.003", "1.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.Aktive[10] == true\nexpect active:FenerAButton == false\nexpect active:FenerKButton == true\n"
      "expect active:ElFener == true");
}

TEST(Flashlight, TheSwitchesTurnTheLampOffAndOnWithTheirClicks) {
  // No flashlight is picked up in this test, so FenerAButton is shown by hand. Without that, the
  // check that FenerAcik hides it could not tell a working switch from one that does nothing.
  InteractionSim sim("set active:FenerAButton true");
  sim.run(
      "call Raycasthit.FenerAcik\nexpect active:FenerKButton == true\nexpect active:FenerAButton == false\n"
      "expect active:FenerLambasi == false\nexpect playing:FenerClose == true\nexpect playing:FenerOpen == false");
  // Continues from the off state left by the call above. FenerOpen was checked as silent there, so
  // its playing now can only come from FenerKapali.
  sim.run(
      "call Raycasthit.FenerKapali\nexpect active:FenerKButton == false\nexpect active:FenerAButton == true\n"
      "expect active:FenerLambasi == true\nexpect playing:FenerOpen == true");
}

}  // namespace
}  // namespace dh::test
