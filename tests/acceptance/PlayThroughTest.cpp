// The game played whole by the bot at the easiest difficulty: from the main menu into the house, a
// bucket, twelve documents, three money bags and the key gathered in the face of the monsters, and out
// through the exit door; and a game lost to the countdown, restarted from the death panel.
#include <gtest/gtest.h>

#include "tests/acceptance/Gatherer.h"
#include "tests/acceptance/House.h"

namespace dh::bot {
namespace {

constexpr float kDt = House::kDt;
constexpr float kKeyLimit = 240;    // seconds of game time for a bucket and the key
constexpr float kPlayLimit = 1800;  // and for the whole game

// The cellar's part alone, quick to run: a bucket, and the key out of its drawer (the drawn spot is a
// cabinet of the cellar), taken in the face of the cellar's monsters, a capture on the way being only a
// setback.
TEST(PlayThrough, GathersABucketAndTheKeyInTheCellar) {
  House h;
  ASSERT_NO_FATAL_FAILURE(h.start());
  Gatherer gatherer(h.sim, *h.bot, *h.map, {0, 0});
  ASSERT_TRUE(gatherer.gather(kKeyLimit)) << "got only to " << gatherer.progress() << "\n" << h.bot->journal();
  EXPECT_TRUE(h.shown("HUD/BucketIcon"));
  EXPECT_EQ(h.sim.get("active:Raycasthit.Anahtarİmg"), "true");
  EXPECT_EQ(h.sim.get("Raycasthit.Acil"), "1");
  for (const auto* key : h.named([](const std::string& n) { return n == "EvAnahtari"; }))
    EXPECT_FALSE(key->activeInHierarchy());
}

TEST(PlayThrough, WinsTheEasiestLevel) {
  House h;
  ASSERT_NO_FATAL_FAILURE(h.start());
  Gatherer gatherer(h.sim, *h.bot, *h.map, {12, 3});
  ASSERT_TRUE(gatherer.playToTheExit(kPlayLimit)) << "got only to " << gatherer.progress() << "\n" << h.bot->journal();
  EXPECT_EQ(h.sim.get("active:KapiAnahtar.SonHikaye"), "true");
  EXPECT_EQ(h.sim.get("pref:Tik0"), "1");
  EXPECT_EQ(h.sim.get("active:KapiAnahtar.Tik[0]"), "true");
  EXPECT_GE(std::stoi(h.sim.get("Raycasthit.BelgeAdet")), 12);
  EXPECT_GE(std::stoi(h.sim.get("Raycasthit.ParaAdet")), 3);
}

TEST(PlayThrough, LosesToTheCountdownAndRestarts) {
  House h;
  ASSERT_NO_FATAL_FAILURE(h.start());
  EXPECT_EQ(h.sim.get("text:HUD/TimeLeft/Clock").substr(0, 3), "59:");
  ASSERT_TRUE(h.bot->take(*h.rt().findObject("Kova"))) << h.bot->journal();
  EXPECT_TRUE(h.shown("HUD/BucketIcon"));

  // An hour on the easiest level; long frames, since nothing is done but waiting.
  ASSERT_TRUE(h.bot->waitFor([&] { return h.shown("Screen/Dead"); }, 3700, 5)) << h.bot->journal();
  EXPECT_EQ(h.sim.get("timescale"), "0");
  EXPECT_LT(std::stof(h.sim.get("Raycasthit.DeadGeriSayim")), 0.0f);

  ASSERT_TRUE(h.bot->press("MainMenu.Restart"));
  h.bot.reset();  // the scene is loaded anew: the bot finds the new one's body and controls
  h.rt().frame(kDt);
  h.bot.emplace(h.sim, *h.map, kDt);
  EXPECT_FALSE(h.shown("Screen/Dead"));
  EXPECT_EQ(h.sim.get("timescale"), "1");
  EXPECT_EQ(h.sim.get("pref:Restart"), "0");
  // A new game at once, from the wake-up: the bucket lies where it did, nothing is counted, the clock
  // starts over.
  EXPECT_FALSE(h.shown("Canvas/Menu/Title"));
  EXPECT_TRUE(h.shown("House/Floor-2/Kova"));
  EXPECT_FALSE(h.shown("HUD/BucketIcon"));
  EXPECT_EQ(h.sim.get("Raycasthit.BelgeAdet"), "0");
  EXPECT_EQ(h.sim.get("Raycasthit.ParaAdet"), "0");
  ASSERT_TRUE(h.bot->waitFor([&] { return h.inControl(); }, 20)) << h.bot->journal();
  EXPECT_LT(std::stof(h.sim.get("Raycasthit.DeadTimer")), 10.0f);
  EXPECT_EQ(h.sim.get("text:HUD/TimeLeft/Clock").substr(0, 3), "59:");
}

}  // namespace
}  // namespace dh::bot
