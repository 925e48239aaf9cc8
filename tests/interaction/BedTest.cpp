// Beds: the 15 s rest with its countdown, what cancels or keeps it, and hint panel 6.
#include <gtest/gtest.h>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

TEST(Bed, TheCheckpointBedOffersNoRest) {
  InteractionSim sim;  // bed 0 is the checkpoint when a game begins
  ASSERT_TRUE(sim.look("Bed0", "1.0"));
  sim.run("expect active:Hand == false\nexpect Raycasthit.yataksec[0] == false");
  ASSERT_TRUE(sim.look("Bed1", "2.2"));
  sim.run("expect active:Hand == false\nexpect Raycasthit.yataksec[1] == false");
}

TEST(Bed, FifteenSecondsOfLookingMakeItTheCheckpoint) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("Bed2", "2.1"));
  sim.run("expect active:Hand == true\nexpect text:Yataktext == 15\nexpect active:Gerisayim == false");
  ASSERT_TRUE(sim.press());
  sim.run("ray Bed2 2.1\nframes 1 0.5\nexpect active:Gerisayim == true\nexpect active:Hand == false");
  sim.run("frames 1 0.5\nexpect text:Yataktext == 14.5");
  sim.run("frames 27 0.5\nexpect Raycasthit.yatakyeri == 0\nexpect Raycasthit.yataktimer == 14.5");
  sim.run("frames 1 0.5\nexpect Raycasthit.yatakyeri == 2\nexpect Raycasthit.yataktimer == 0");
  sim.run("frames 1 0.5\nexpect active:Hand == false\nexpect active:Gerisayim == false\nexpect text:Yataktext == 15");
}

TEST(Bed, LookingAwayCancelsTheRestAndAnotherTargetHoldsIt) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("Bed2", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run("ray Bed2 2.0\nframes 10 1\nexpect Raycasthit.yataktimer == 10");
  // Straight onto a drawer: the count stops but stays, the panel stays shown.
  ASSERT_TRUE(sim.look("WoodenTable_03_drawer01", "1.0"));
  sim.run(
      "expect Raycasthit.yataktimer == 10\nexpect active:Gerisayim == true\nframes 1 1\nexpect text:Yataktext == 5");
  // On to another bed: the same rest goes on there, and that bed becomes the checkpoint.
  sim.run("ray Bed4 2.0\nframes 5 1\nexpect Raycasthit.yatakyeri == 4");
  // A fresh rest, cancelled by empty space.
  ASSERT_TRUE(sim.look("Bed2", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "ray Bed2 2.0\nframes 3 1\nray none\nframes 1\nexpect Raycasthit.yataktimer == 0\n"
      "expect active:Gerisayim == false\nexpect Raycasthit.yatakelkontrol == false\nframes 1\nexpect text:Yataktext == "
      "15");
}

TEST(Bed, HintPanel6OnTheFirstLookWhileNoPanelIsShownOncePerGame) {
  InteractionSim sim("set active:Hint4 true");
  ASSERT_TRUE(sim.look("Bed3", "1.0"));
  sim.run("expect active:Hint6 == false\nset active:Hint4 false");
  ASSERT_TRUE(sim.look("Bed3", "1.0"));
  sim.run("expect active:Hint6 == true\nexpect Raycasthit.tanitimkontrol == true\nset active:Hint6 false");
  ASSERT_TRUE(sim.look("Bed3", "1.0"));
  sim.run("expect active:Hint6 == false");
}

}  // namespace
}  // namespace dh::test
