// Potions: taking them into the stock, the three drink buttons, the timed effects and their displays.
#include <gtest/gtest.h>

#include <string>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

TEST(Potion, TakingOneHidesItRestartsTheSoundShowsTheButtonAndStocksIt) {
  InteractionSim sim("set active:KovaIMG true");
  ASSERT_TRUE(sim.look("Sari3", "1.5"));
  ASSERT_TRUE(sim.look("Yesil1", "1.5"));  // both marked: one press takes both
  ASSERT_TRUE(sim.press());
  // The fields and objects change within the press itself, but the counter labels are written by
  // the frame, hence the extra frame before their texts are read.
  sim.run(
      "expect active:Sari3 == false\nexpect active:Yesil1 == false\nexpect active:SariButon == true\n"
      "expect active:YesilButon == true\nexpect active:KirmiziButon == false\nexpect playing:IksirSes == true\n"
      "expect Raycasthit.sarideger == 1\nexpect Raycasthit.yesildeger == 1\nexpect Raycasthit.kirmizideger == 0\n"
      "frames 1\nexpect text:SariText == 1\nexpect text:YesilText == 1\nexpect text:KirmiziText == 0");
}

// The names that belong to one colour. The first four are members of Raycasthit and get that
// prefix in the test; `overlay` is a scene object, looked up by its own name.
struct Drink {
  const char* op;
  const char* stock;
  const char* running;
  const char* drunk;
  const char* overlay;
};
const Drink kDrinks[] = {
    {"SariİksirButon", "sarideger", "saributonabasti", "Sart", "sarigor"},
    {"KirmiziİksirButon", "kirmizideger", "kirmizibutonabasti", "Kart", "kirmizigor"},
    {"YesilİksirButon", "yesildeger", "yesilbutonabasti", "Yart", "yesilgor"},
};

TEST(Potion, EachButtonDrinksOnceFromItsStockAndNotWhileItsEffectRuns) {
  for (const Drink& d : kDrinks) {
    SCOPED_TRACE(d.op);
    const std::string r = "Raycasthit.";
    // Each colour gets its own scene because all three drinks share IksirSes: a sound still
    // playing from the previous colour would fail the silence check below.
    InteractionSim sim;
    // Stock 0: nothing at all, not even the sound (once the scene's start has played it out: it plays when enabled).
    sim.run("frames 120\nexpect playing:IksirSes == false");
    sim.run("call " + r + d.op + "\nexpect " + r + d.running + " == false\nexpect playing:IksirSes == false");
    // A stock of 2 leaves 1 after the first drink. The second press is then refused because the
    // effect is running and not because the stock is empty; a wrong second drink would show as
    // stock 0 and a drunk count of 2.
    sim.run("set " + r + d.stock + " 2\ncall " + r + d.op);
    sim.run("expect " + r + d.running + " == true\nexpect " + r + d.stock + " == 1\nexpect " + r + d.drunk +
            " == 1\nexpect active:" + d.overlay + " == true\nexpect playing:IksirSes == true");
    // A second press while it works costs nothing.
    sim.run("call " + r + d.op + "\nexpect " + r + d.stock + " == 1\nexpect " + r + d.drunk + " == 1");
  }
}

TEST(Potion, ColoursWorkAlongsideEachOther) {
  // The stocks are written directly, with no potion taken, so nothing has shown SariButon before
  // the drink.
  InteractionSim sim("set Raycasthit.sarideger 1\nset Raycasthit.yesildeger 1");
  sim.run(
      "call Raycasthit.SariİksirButon\ncall Raycasthit.YesilİksirButon\n"
      "expect Raycasthit.saributonabasti == true\nexpect Raycasthit.yesilbutonabasti == true\n"
      "expect active:SariButon == false");  // the button is the take's business, not the drink's
}

TEST(Potion, RedDoublesSpeedAndFootstepsFor60Seconds) {
  InteractionSim sim("set PlayerMovement.SpeedMove 3\nset Raycasthit.kirmizideger 1");
  sim.run("call Raycasthit.KirmiziİksirButon\nexpect PlayerMovement.SpeedMove == 6\nexpect pitch:FootStep ~= 1.6");
  // Sixty frames of one second bring the clock to exactly 60, as whole seconds add up without
  // rounding. The effect ends only above 60, so the 61st frame is the one that restores the speed
  // from 6 to 3 and resets the clock to 0.
  sim.run("frames 60 1\nexpect PlayerMovement.SpeedMove == 6\nexpect Raycasthit.sayim2 == 60");  // 60 is not above 60
  sim.run(
      "frames 1 1\nexpect PlayerMovement.SpeedMove == 3\nexpect pitch:FootStep ~= 0.8\n"
      "expect Raycasthit.kirmizibutonabasti == false\nexpect Raycasthit.sayim2 == 0\nexpect active:kirmizigor == "
      "false");
}

TEST(Potion, TheCountdownTextShowsTheDurationLessTheClock) {
  InteractionSim sim("set Raycasthit.sarideger 1");
  sim.run(
      "frames 1\nexpect text:sarigerisayim == 45\nexpect text:kirmizigerisayim == 60\nexpect text:yesilgerisayim == "
      "30");
  // The text trails the clock by one frame: after two quarter-second frames the clock has reached
  // 0.5, yet the label shows 45 - 0.25 = 44.75.
  sim.run("call Raycasthit.SariİksirButon\nframes 2 0.25\nexpect text:sarigerisayim == 44.75");
  // 2 + 178 frames of 0.25 s make exactly 45, since quarters have no rounding error in binary.
  // That is the limit itself, so the effect still runs; one more frame ends it, and the label
  // needs a further frame to return to 45.
  sim.run("frames 178 0.25\nexpect Raycasthit.sayim1 == 45\nexpect Raycasthit.saributonabasti == true");
  sim.run(
      "frames 1 0.25\nexpect Raycasthit.saributonabasti == false\nexpect active:sarigor == false\n"
      "frames 1\nexpect text:sarigerisayim == 45");
}

}  // namespace
}  // namespace dh::test
