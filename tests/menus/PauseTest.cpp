// Pause and continue, the way back to the menu with its confirmation, restart after death and quitting.
#include <map>

#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

// What the pause holds while they play, and what plays on.
const char* const kHeld[] = {"GameSound",    "GameSound2", "Tinnitus",  "TinnitusFull", "dolapsesi1", "CekmeceAc",
                             "CekmeceKapat", "Urper",      "Infinita",  "RuhY",         "Ghost",      "DGhost",
                             "RuhOl",        "Fisilti",    "doorSound", "doorSound2",   "Sound",      "Ghost2",
                             "Atack",        "Kahkaha",    "Kut"};
// (The footsteps play on too, but the walking script stops them while the body stands.)
const char* const kPlayingOn[] = {"UyanKork",  "KorkUyu",  "Pat",       "Gum1",       "Gum2",     "Gum3",  "EndSound",
                                  "MainSound", "Korkut",   "FenerOpen", "FenerClose", "IksirSes", "Tikit", "KovaSesi",
                                  "BelgeSesi", "ParaSesi", "AlmaSesi",  "kapisesi",   "uyankork"};

// A running game, its pause button up as the wake-up leaves it.
void startGame(MenuSim& sim) {
  // Restart set to 1 makes the load go straight into a game and not to the main menu.
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Restart", 1}}));
  ASSERT_TRUE(sim.run("set active:Canvas/Pause true\nframes 2"));
}

// Run after the pause and again after the confirmation's No, so both have to end in exactly the
// same state.
constexpr const char* kPausePanel =
    "expect timescale == 0\nexpect active:Canvas/Pause == false\nexpect active:Canvas/Menu/Continue == true\n"
    "expect active:Canvas/Menu/Backdrop == true\nexpect active:Canvas/Menu/Settings == true\n"
    "expect active:Canvas/Menu/Settings/Sensitivity == true\nexpect active:Canvas/Menu/BackToMenu == true\n"
    "expect active:Canvas/Menu/Confirm == false";
// The counterpart of kPausePanel: what is shown there is hidden here and the other way round,
// except for the confirmation, which is hidden in both.
constexpr const char* kRunning =
    "expect timescale == 1\nexpect active:Canvas/Pause == true\nexpect active:Canvas/Menu/Continue == false\n"
    "expect active:Canvas/Menu/Backdrop == false\nexpect active:Canvas/Menu/Settings == false\n"
    "expect active:Canvas/Menu/Settings/Sensitivity == false\nexpect active:Canvas/Menu/BackToMenu == false\n"
    "expect active:Canvas/Menu/Confirm == false";

TEST(Pause, HoldsExactlyTheListedSoundsAndContinueResumesThem) {
  MenuSim sim;
  startGame(sim);
  // Started by hand, since a source that is silent at the pause could not show whether it was held
  // or resumed.
  for (const char* s : kHeld) sim.sound(s).play();
  for (const char* s : kPlayingOn) sim.sound(s).play();
  // The still doors keep their creaks a while.
  ASSERT_TRUE(sim.run("set Door/KapiSes.soundTimer 1000\nset Door2/KapiSes.soundTimer 1000\nframes 6"));
  // The position of each held sound right before the pause, compared again right after Continue.
  std::map<std::string, float> at;
  for (const char* s : kHeld) at[s] = sim.sound(s).playbackTime();
  const int clicks = sim.starts("Click");

  ASSERT_TRUE(sim.run("press Canvas/Pause"));
  ASSERT_TRUE(sim.run(kPausePanel));
  EXPECT_EQ(sim.starts("Click"), clicks + 1);
  // Time for a held sound to start again by mistake, or for one of the others to be stopped late.
  ASSERT_TRUE(sim.run("frames 30"));
  for (const char* s : kHeld) EXPECT_FALSE(sim.sound(s).isPlaying()) << s;
  for (const char* s : kPlayingOn) EXPECT_TRUE(sim.sound(s).isPlaying()) << s;

  ASSERT_TRUE(sim.run("press Canvas/Menu/Continue"));
  ASSERT_TRUE(sim.run(kRunning));
  // One click for the pause and one for Continue, both counted from before the pause.
  EXPECT_EQ(sim.starts("Click"), clicks + 2);
  for (const char* s : kHeld) {
    EXPECT_TRUE(sim.sound(s).isPlaying()) << s;
    // The thirty paused frames must add nothing to the position, and a sound started afresh would
    // be back near zero.
    EXPECT_FLOAT_EQ(sim.sound(s).playbackTime(), at[s]) << s << " resumes where it stopped";
  }
}

// The door turned in the last step before the pause: the paused frames measure no turn, so no creak
// starts that no time would run down.
TEST(Pause, NoCreakStartsWhilePaused) {
  MenuSim sim;
  startGame(sim);
  // A turn of 20 degrees is far above the 0.3 degrees a frame at which the door stays silent, so
  // it would creak if it were measured. The check before it makes sure that the door was quiet to
  // begin with.
  ASSERT_TRUE(
      sim.run("frames 40\nexpect playing:Sounds/doorSound == false\nset rot:Door 0 20 0\npress Canvas/Pause\n"
              "frames 30\nexpect playing:Sounds/doorSound == false"));
}

TEST(Pause, ContinueStartsNoSoundThatWasSilent) {
  MenuSim sim;
  startGame(sim);
  // Leaves GameSound as the only held source that is playing, so the pause has one sound to resume
  // and many that must stay silent.
  sim.sound("GameSound2").stop();
  ASSERT_TRUE(sim.run("press Canvas/Pause\npress Canvas/Menu/Continue"));
  EXPECT_TRUE(sim.sound("GameSound").isPlaying());
  for (const char* s : kHeld)
    if (std::string(s) != "GameSound") {
      EXPECT_FALSE(sim.sound(s).isPlaying()) << s;
    }
}

TEST(Pause, BackToMenuNoThenContinue) {
  MenuSim sim;
  startGame(sim);
  // The confirmation takes the place of the settings and of its own button while time stays
  // stopped; No must then bring the whole pause panel back.
  ASSERT_TRUE(
      sim.run("press Canvas/Pause\npress Canvas/Menu/BackToMenu\n"
              "expect active:Canvas/Menu/Confirm == true\nexpect active:Canvas/Menu/Settings == false\n"
              "expect active:Canvas/Menu/BackToMenu == false\nexpect timescale == 0\n"
              "press Canvas/Menu/Confirm/No"));
  ASSERT_TRUE(sim.run(kPausePanel));
  ASSERT_TRUE(sim.run("press Canvas/Menu/Continue"));
  ASSERT_TRUE(sim.run(kRunning));
}

TEST(Pause, TheConfirmationsYesReloadsIntoTheMainMenu) {
  MenuSim sim;
  startGame(sim);
  // A held sound must not survive the reload and play on in the menu.
  sim.sound("TinnitusFull").play();
  // Time runs again as soon as Yes is pressed, but the menu is only expected a frame later, once
  // the scene has been loaded. Restart is 0, so the load ends in the main menu and not in a new
  // game.
  ASSERT_TRUE(
      sim.run("press Canvas/Pause\npress Canvas/Menu/BackToMenu\npress Canvas/Menu/Confirm/Yes\n"
              "expect timescale == 1\nframes 1\n"
              "expect active:Canvas/Menu/Title == true\nexpect active:Canvas/Menu/Main/Play == true\n"
              "expect active:HUD/Crosshair == false\nexpect pref:Restart == 0\nexpect timescale == 1\n"
              "expect enabled:script:AutoReloadScene == false"));
  EXPECT_FALSE(sim.sound("TinnitusFull").isPlaying());
}

TEST(Pause, FrameTimeStandsStill) {
  MenuSim sim;
  startGame(sim);
  // Sets the typed hint and the scrolling ending in motion, so that the pause has something to
  // stop.
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true\nset active:Canvas/Ending true\nframes 20"));
  // One value for each thing driven by frame time: typed text, scrolling, animation and a script's
  // timer.
  const char* watched[] = {"text:HUD/Hint1/Text", "pos:Canvas/Ending/Text", "state:MenuFigure", "Raycasthit.timer"};
  std::map<std::string, std::string> before;
  for (const char* w : watched) before[w] = sim.get(w);
  // At 60 frames a second this is 5 s, ample for a hint that still ran to type more or to close.
  ASSERT_TRUE(sim.run("press Canvas/Pause\nframes 300"));
  for (const char* w : watched) EXPECT_EQ(sim.get(w), before[w]) << w;
  // A third of a second is enough for several typing steps of 0.1 s and a visible scroll, so these
  // two prove that time really runs again.
  ASSERT_TRUE(sim.run("press Canvas/Menu/Continue\nframes 20"));
  EXPECT_NE(sim.get("text:HUD/Hint1/Text"), before["text:HUD/Hint1/Text"]);
  EXPECT_NE(sim.get("pos:Canvas/Ending/Text"), before["pos:Canvas/Ending/Text"]);
}

TEST(Pause, RestartAfterDeathStartsANewGame) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  // Adds up the starts of all the sources in the scene, so a sound from any of them is noticed
  // without naming it.
  const auto sounds = [&] {
    int n = 0;
    for (auto& o : sim.runtime().objects())
      if (o->sound()) n += static_cast<int>(dynamic_cast<audio::Source&>(*o->sound()).starts());
    return n;
  };
  const int before = sounds();
  // Calls the script directly with time stopped. The preference is written at once, but time stays
  // at 0 until the load in the next frame.
  ASSERT_TRUE(sim.run("set timescale 0\ncall MainMenu.Restart\nexpect pref:Restart == 1\nexpect timescale == 0"));
  EXPECT_EQ(sounds(), before) << "the restart button makes no sound";
  // The load uses the preference up, setting it back to 0, and opens the game with the menu hidden
  // and the timer at zero.
  ASSERT_TRUE(
      sim.run("frames 1\nexpect pref:Restart == 0\nexpect timescale == 1\n"
              "expect active:Canvas/Menu/Title == false\nexpect active:Canvas/Menu/Main/Play == false\n"
              "expect active:HUD/Crosshair == true\nexpect Raycasthit.timer == 0"));
}

// The reload switch: enabling it loads the scene again; everything is as authored but the store.
TEST(Pause, AReloadKeepsOnlyTheStore) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  // The switch acts on the next frame: the labels are still shown right after it is enabled and
  // hidden one frame later. The script fields return to their authored values, so BelgeAdet falls
  // from 7 to 0, while Hassasiyet keeps its 3 because it was written to the preferences.
  ASSERT_TRUE(
      sim.run("set active:Canvas/Labels true\nset MainMenu.PPWeb https://elsewhere.example/\n"
              "set Raycasthit.BelgeAdet 7\npref int Hassasiyet 3\nframes 5\n"
              "set enabled:script:AutoReloadScene true\nexpect active:Canvas/Labels == true\nframes 1\n"
              "expect active:Canvas/Labels == false\nexpect MainMenu.PPWeb == https://dreadhouse.example/privacy\n"
              "expect Raycasthit.BelgeAdet == 0\nexpect pref:Hassasiyet == 3\nexpect pref:Giris == 1\n"
              "expect enabled:script:AutoReloadScene == false\nframes 5\nexpect active:Canvas/Menu/Main/Play == true"));
}

TEST(Pause, ExitQuitsFromTheMainMenu) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  const int before = sim.starts("ButonSes");
  ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Exit"));
  // Quitting is only a request that the runtime records, so the simulation can still be asked
  // about the button's sound afterwards.
  EXPECT_TRUE(sim.runtime().quitRequested());
  EXPECT_EQ(sim.starts("ButonSes"), before + 1);
}

}  // namespace
}  // namespace dh::test
