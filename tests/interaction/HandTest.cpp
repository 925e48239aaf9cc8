// The hand action: what each collectible block takes, and the fixed order in which one press runs the
// blocks of every mark that is set.
#include <gtest/gtest.h>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

TEST(Hand, TakingTheKeyHidesEveryKeyObjectAndReadiesTheExit) {
  InteractionSim sim("set active:Key2 true\nset active:Key4 true");
  ASSERT_TRUE(sim.look("EvAnahtari", "1.5"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect active:Key2 == false\nexpect active:Key4 == false\n"
      "expect active:AnahtarImg == true\nexpect Raycasthit.Acil == 1\nexpect playing:AlmaSesi == true\n"
      "expect Raycasthit.anahtarcontrol == false");
}

TEST(Hand, TakingADocumentCountsItShowsTheCounterAndKeepsTheMark) {
  InteractionSim sim("set active:KovaIMG true");
  ASSERT_TRUE(sim.look("Belge30", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.BelgeAdet == 1\nexpect active:Belge30 == false\nexpect active:BelgeSay == true\n"
      "expect playing:BelgeSesi == true\nexpect Raycasthit.Belgekontrol[29] == true\n"
      "frames 1\nexpect text:TopBelge == 1\nexpect text:TopPara == 0");
}

// Marks outlive the take until the idle reset; a later press, straight on at another target, must not
// count what was already taken.
TEST(Hand, APressOnAnotherTargetDoesNotTakeTheSameThingsAgain) {
  InteractionSim sim("set active:KovaIMG true");
  ASSERT_TRUE(sim.look("Belge2", "2.0"));
  ASSERT_TRUE(sim.look("ParaCantasi5", "2.0"));
  ASSERT_TRUE(sim.look("Kirmizi3", "1.0"));
  ASSERT_TRUE(sim.press());
  ASSERT_TRUE(sim.look("Bed3", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.Belgekontrol[1] == true\nexpect Raycasthit.BelgeAdet == 1\nexpect Raycasthit.ParaAdet == 1\n"
      "expect Raycasthit.kirmizideger == 1\nexpect Raycasthit.yatakelkontrol == true");
}

TEST(Hand, TakingAMoneyBagCountsIt) {
  InteractionSim sim("set active:KovaIMG true");
  ASSERT_TRUE(sim.look("ParaCantasi1", "2.25"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.ParaAdet == 1\nexpect active:ParaCantasi1 == false\nexpect active:ParaSay == true\n"
      "expect playing:ParaSesi == true\nframes 1\nexpect text:TopPara == 1");
}

// A missing reference ends the press where it is used: the blocks before it ran, the ones after did not.
TEST(Hand, BlocksRunInTheirFixedOrder) {
  InteractionSim sim(
      "set Raycasthit.anahtarcontrol true\nset Raycasthit.Belgekontrol[0] true\nset Raycasthit.CekElKontrol[7] true\n"
      "set Raycasthit.SariKontrol[1] true\nset Raycasthit.Aktive[0] true\nset Raycasthit.IksirSes null");
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.Acil == 1\n"                                  // block 1
      "expect Raycasthit.BelgeAdet == 1\n"                             // block 2
      "expect flag:painted_wooden_cabinet_02_drawer/Dolap7 == true\n"  // block 4
      "expect active:Sari2 == false\n"                                 // block 7, up to the potion sound
      "expect active:SariButon == false\n"
      "expect active:ElFener == false\n"  // block 12 never ran
      "expect active:YerFener1 == true");
}

}  // namespace
}  // namespace dh::test
