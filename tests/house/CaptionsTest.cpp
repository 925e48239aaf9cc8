// Captions for the sound cues that matter: off until chosen, chosen on the first-run page or the
// settings, one line per cue at the foot of the view, a monster's from the side it comes from; none for a
// muted sound, none over a pause or the ending.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Math.h"
#include "tests/house/LoadedHouse.h"

namespace dh::test {
namespace {

// Checks which caption lines the HUD shows by playing the real house and reading the scene back
// through sim. play starts a fresh game with the wanted preferences; a test then moves a monster
// or plays a sound, runs a few frames and asks shown for the lines that are up. kLines holds the
// object names under HUD/Captions, and shown lists them in this order, not in the order they
// appeared. Frames last a sixtieth of a second, which the frame counts in the tests rely on.
const char* const kLines[] = {"MonsterLeft", "MonsterRight", "MonsterAhead", "FootstepsBehind",
                              "Ring",        "Whispers",     "Thud",         "Door"};

class Captions : public LoadedHouse {
 protected:
  // A game under way on the easiest level, past its wake-up, the player looking at the first bucket.
  void play(bool captions, bool effects = true) {
    // Preferences are cleared first so that a second play in one test inherits nothing, and set
    // before load so that the new game starts with them. Effects are on unless Sounds2 is stored
    // as 0.
    ASSERT_TRUE(sim->run(std::string("pref clear\npref int Giris 1\npref int Restart 1\npref int Zorluk 1\n") +
                         (captions ? "pref int Captions 1\n" : "") + (effects ? "" : "pref int Sounds2 0\n") +
                         "load\nframes 330\naim Kova\nframes 2"));
  }
  Vec3 vec(const std::string& target) {
    std::istringstream in(sim->get(target));
    Vec3 v;
    in >> v.x >> v.y >> v.z;
    return v;
  }
  float alpha(const std::string& target) {
    std::istringstream in(sim->get("color:" + target));
    // a stays -1 when the text holds fewer than four numbers, so a failed read is not taken for a
    // faded line.
    float r, g, b, a = -1;
    in >> r >> g >> b >> a;
    return a;
  }
  // The caption lines up now.
  std::string shown() {
    std::string up;
    for (const char* line : kLines)
      if (sim->get(std::string("active:HUD/Captions/") + line) == "true")
        up += std::string(up.empty() ? "" : " ") + line;
    return up;
  }
  // Puts the first cellar monster this far ahead of the player and to his right (negative: behind, left).
  void monsterAt(float ahead, float right) {
    const Vec3 eye = vec("pos:Cube.066/CameraRig/FearRig/Main Camera");
    // play aimed the view at Kova, so the direction from the camera to it, flattened, is the
    // player's heading. Without flattening and normalising, ahead and right would not be distances
    // along the floor.
    Vec3 forward = vec("pos:Kova") - eye;
    forward.y = 0;
    forward = glm::normalize(forward);
    // Up cross forward points right here: forward (0, 0, 1) gives (1, 0, 0).
    const Vec3 side = glm::cross(Vec3(0, 1, 0), forward);
    const Vec3 at = eye + forward * ahead + side * right;
    ASSERT_TRUE(sim->run("set pos:Korku1 " + std::to_string(at.x) + " " + std::to_string(vec("pos:Korku1").y) + " " +
                         std::to_string(at.z) + "\nframes 3"));
  }
};

struct Side {
  const char* name;
  float ahead, right;
  const char* line;
};

TEST_F(Captions, AMonsterThatComesIsCaptionedFromItsSide) {
  // Each spot is 7 along one axis and 1 along the other, so the larger offset has to decide: the
  // left one stands slightly ahead and still counts as left.
  const Side sides[] = {{"left", 1, -7, "MonsterLeft"},
                        {"right", -1, 7, "MonsterRight"},
                        {"ahead", 7, 1, "MonsterAhead"},
                        {"behind", -7, -1, "FootstepsBehind"}};
  for (const Side& s : sides) {
    play(true);
    ASSERT_EQ(shown(), "") << "nothing is captioned before the monster comes";
    monsterAt(s.ahead, s.right);
    EXPECT_EQ(shown(), s.line) << s.name;
  }
}

TEST_F(Captions, NoneAreShownUntilChosenNorForAMonsterWithTheEffectsOff) {
  play(false);
  monsterAt(1, -7);
  ASSERT_TRUE(sim->run("sound Raycasthit.Tinnitus play\nframes 2"));
  EXPECT_EQ(shown(), "");
  play(true, false);
  monsterAt(1, -7);
  EXPECT_EQ(shown(), "") << "the effects switch silences the monster's cue as it does every other";
}

struct Cue {
  const char* name;
  const char* play;
  const char* line;  // "" when the sound gets no caption
};

TEST_F(Captions, EachCuedSoundShowsItsLineAndAMutedOneNone) {
  const Cue cues[] = {{"the capture's ring", "sound Raycasthit.Tinnitus play", "Ring"},
                      {"the countdown's ring", "sound Raycasthit.TinnitusFull play", "Ring"},
                      {"whispers", "sound Kabuslar.Fisilti play", "Whispers"},
                      {"an apparition's thud", "sound Kabuslar.Gum2 play", "Thud"},
                      {"a contact scare's thud", "sound Carpma5.Kut play", "Thud"},
                      {"a door", "sound KapiSes.doorSound play", "Door"},
                      {"a document taken", "sound Raycasthit.BelgeSesi play", ""},
                      {"the player's own steps", "sound PlayerMovement.FootStep play", ""}};
  for (const bool effects : {true, false}) {
    play(true, effects);
    for (const Cue& c : cues) {
      ASSERT_TRUE(sim->run(std::string(c.play) + "\nframes 2"));
      EXPECT_EQ(shown(), effects ? c.line : "") << c.name << (effects ? "" : " with effects off");
      // 240 frames are 4 s, long enough for the line to go, so the next cue starts from none.
      ASSERT_TRUE(sim->run("frames 240"));  // over and faded
      ASSERT_EQ(shown(), "") << c.name;
    }
  }
}

TEST_F(Captions, CaptionsStackNewestLowestAndFadeAfterAFewSeconds) {
  play(true);
  ASSERT_TRUE(sim->run("sound Raycasthit.Tinnitus play\nframes 60\nsound Kabuslar.Fisilti play\nframes 2"));
  EXPECT_EQ(shown(), "Ring Whispers");
  // y grows upwards, so the newer line is the lower one.
  EXPECT_GT(vec("pos:HUD/Captions/Ring").y, vec("pos:HUD/Captions/Whispers").y + 50);
  const float crosshair = vec("pos:HUD/Crosshair").y;
  EXPECT_LT(vec("pos:HUD/Captions/Ring").y + 60, crosshair - 28) << "the stack stays under the crosshair";

  ASSERT_TRUE(sim->run("frames 160"));  // 3.7 s after the ring, 2.7 s after the whispers
  EXPECT_EQ(shown(), "Whispers");
  EXPECT_FLOAT_EQ(alpha("HUD/Captions/Whispers"), 0.72f) << "fully shown until its time is up";
  // This brings the whispers to 207 frames, 3.45 s, when they are partly faded. The 30 frames
  // after that make 3.95 s, when they are gone.
  ASSERT_TRUE(sim->run("frames 45"));
  EXPECT_GT(alpha("HUD/Captions/Whispers"), 0.0f);
  EXPECT_LT(alpha("HUD/Captions/Whispers"), 0.72f) << "then fading";
  ASSERT_TRUE(sim->run("frames 30"));
  EXPECT_EQ(shown(), "");
}

TEST_F(Captions, APauseHidesThemUntilTimeRunsAgainAndTheEndingDropsThem) {
  play(true);
  // 600 frames are 10 s, far longer than a caption lasts, so the line can return after the pause
  // only if its time stood still.
  ASSERT_TRUE(sim->run("sound Kabuslar.Fisilti play\nframes 2\ncall MainMenu.PauseClick\nframes 600"));
  EXPECT_EQ(shown(), "") << "paused";
  ASSERT_TRUE(sim->run("call MainMenu.ContinueClick\nframes 2"));
  EXPECT_EQ(shown(), "Whispers") << "the pause held it";
  // The ring starts after the ending has begun, so new captions must be refused as well as old
  // ones dropped.
  ASSERT_TRUE(sim->run("call KapiAnahtar.Finish\nframes 2\nsound Raycasthit.Tinnitus play\nframes 2"));
  EXPECT_EQ(shown(), "") << "the ending";
}

TEST_F(Captions, TheChoiceIsOfferedOnTheFirstRunPageAndKept) {
  // The mark is checked again after load, to show that the choice was stored and read back. The
  // same control is then reached through Options and switched off.
  ASSERT_TRUE(sim->run(
      "pref clear\nload\nexpect pref:Captions == 0\nexpect active:Menu/Settings/Language/Captions/Mark == false\n"
      "press Menu/Settings/Language/Captions\nexpect pref:Captions == 1\n"
      "expect active:Menu/Settings/Language/Captions/Mark == true\n"
      "press Menu/LanguageNext\npress Menu/Warning/Next\nload\n"
      "expect active:Menu/Settings/Language/Captions/Mark == true\n"
      "press Menu/Options\npress Menu/Settings/Language/Captions\nexpect pref:Captions == 0\n"
      "expect active:Menu/Settings/Language/Captions/Mark == false"));
}

}  // namespace
}  // namespace dh::test
