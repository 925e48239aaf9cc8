// The desktop keys in the house, fed through the game's key table as the window feeds them: each key
// does what its on-screen button does, and only while that button is shown; Escape goes back one page
// on the menus, and pauses and continues in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/play/InputRouter.h"
#include "tests/support/Sim.h"

namespace dh {
namespace {

class HouseKeys : public ::testing::Test {
 protected:
  HouseKeys() { router.emplace(sim.ui(), simGame().keys); }

  // A key goes down and up between two frames.
  void key(Key k) {
    router->route({{.kind = InputKind::KeyDown, .key = k}, {.kind = InputKind::KeyUp, .key = k}}, {0, 0});
    ASSERT_TRUE(sim.run("frames 1"));
  }
  // From the main menu into a game, past the wake-up, with the player in control.
  void play() {
    ASSERT_TRUE(
        sim.run("pref int Giris 1\nload\npress Menu/Play\npress Menu/Next\npress Menu/Story/Start\nframes 330"));
    ASSERT_EQ(sim.get("active:HUD/Pause"), "true");
  }

  Sim sim{DH_SOURCE_DIR "/scenes/house.json"};
  std::optional<InputRouter> router;
};

TEST_F(HouseKeys, EscapeGoesBackOnePageOnTheMenusAndPausesAndContinuesInPlay) {
  struct Step {
    const char* before;  // scenario lines run first ("" for none)
    const char* expect;  // what holds after one Escape
  };
  const Step steps[] = {
      // first run: the warning page goes back to the language page; the language page has nothing before it
      {"pref clear\nload\npress Menu/LanguageNext",
       "expect active:Menu/Warning == false\nexpect active:Menu/LanguageNext == true"},
      {"", "expect active:Menu/LanguageNext == true\nexpect active:Menu/Settings == true"},
      // later runs: the options and the difficulty page go back to the main menu, which stays
      {"pref int Giris 1\nload\npress Menu/Options",
       "expect active:Menu/Settings == false\nexpect active:Menu/Play == true"},
      {"press Menu/Play", "expect active:Menu/Difficulty == false\nexpect active:Menu/Play == true"},
      {"", "expect active:Menu/Play == true\nexpect active:Menu/Settings == false\nexpect timescale == 1"},
      // the story page goes back to the difficulty page, and that one to the main menu
      {"press Menu/Play\npress Menu/Next", "expect active:Menu/Story == false\nexpect active:Menu/Difficulty == true"},
      {"", "expect active:Menu/Difficulty == false\nexpect active:Menu/Play == true"},
      // in play: pause; the confirmation goes back to the pause panel; the pause panel back into the game
      {"press Menu/Play\npress Menu/Next\npress Menu/Story/Start\nframes 330",
       "expect timescale == 0\nexpect active:Menu/Continue == true"},
      {"press Menu/BackToMenu",
       "expect active:Menu/Confirm == false\nexpect active:Menu/Settings == true\n"
       "expect timescale == 0"},
      {"", "expect timescale == 1\nexpect active:Menu/Settings == false\nexpect active:HUD/Pause == true"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.before) + " | " + s.expect);
    ASSERT_TRUE(sim.run(s.before));
    key(Key::Escape);
    EXPECT_TRUE(sim.run(s.expect));
  }
}

// The Pause key (what the window sends when it is left) pauses a game, and never goes back a page.
TEST_F(HouseKeys, PauseKeyPausesAGameAndLeavesTheMenusAlone) {
  ASSERT_TRUE(sim.run("pref int Giris 1\nload\npress Menu/Options"));
  key(Key::Pause);
  EXPECT_TRUE(sim.run("expect active:Menu/Settings == true\nexpect timescale == 1"));
  play();
  key(Key::Pause);
  EXPECT_TRUE(sim.run("expect timescale == 0\nexpect active:Menu/Continue == true"));
  key(Key::Pause);
  EXPECT_TRUE(sim.run("expect timescale == 0")) << "paused stays paused";
}

// Each action key, with its button hidden and then shown: hidden, nothing changes; shown, the key does
// what a tap on the button does.
TEST_F(HouseKeys, ActionKeysDoWhatTheirButtonDoesOnlyWhileItIsShown) {
  struct Case {
    Key key;
    const char* button;     // the button the key presses
    const char* prepare;    // the state the press acts on (run with the button hidden)
    const char* unchanged;  // holds after the key with the button hidden
    const char* pressed;    // holds after the key with the button shown
  };
  const Case cases[] = {
      {Key::C, "HUD/Sit", "", "expect PlayerMovement.SpeedMove == 3\nexpect active:HUD/Stand == false",
       "expect PlayerMovement.SpeedMove == 1.5\nexpect active:HUD/Stand == true\nexpect active:HUD/Sit == false"},
      {Key::F, "HUD/LightOn", "", "expect active:Raycasthit.FenerLambasi == true",
       "expect active:Raycasthit.FenerLambasi == false\nexpect active:HUD/LightOff == true"},
      {Key::Digit1, "HUD/Drinks/Yellow", "set Raycasthit.sarideger 2", "expect Raycasthit.sarideger == 2",
       "expect Raycasthit.sarideger == 1\nexpect Raycasthit.saributonabasti == true"},
      {Key::Digit2, "HUD/Drinks/Red", "set Raycasthit.kirmizideger 2", "expect Raycasthit.kirmizideger == 2",
       "expect Raycasthit.kirmizideger == 1\nexpect PlayerMovement.SpeedMove == 6"},
      {Key::Digit3, "HUD/Drinks/Green", "set Raycasthit.yesildeger 2", "expect Raycasthit.yesildeger == 2",
       "expect Raycasthit.yesildeger == 1\nexpect Raycasthit.yesilbutonabasti == true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    play();
    ASSERT_TRUE(sim.run(std::string(c.prepare) + "\nset active:" + c.button + " false"));
    key(c.key);
    EXPECT_TRUE(sim.run(c.unchanged));
    ASSERT_TRUE(sim.run(std::string("set active:") + c.button + " true"));
    key(c.key);
    EXPECT_TRUE(sim.run(c.pressed));
  }
}

// The lamp's and the posture's keys switch back and forth, as their two buttons take turns.
TEST_F(HouseKeys, SitAndLampKeysSwitchBothWays) {
  play();
  key(Key::C);
  key(Key::C);
  EXPECT_TRUE(sim.run("expect PlayerMovement.SpeedMove == 3\nexpect active:HUD/Sit == true"));
  ASSERT_TRUE(sim.run("set active:HUD/LightOn true"));
  key(Key::F);
  key(Key::F);
  EXPECT_TRUE(
      sim.run("expect active:Raycasthit.FenerLambasi == true\nexpect active:HUD/LightOn == true\n"
              "expect active:HUD/LightOff == false"));
}

}  // namespace
}  // namespace dh
