// Start-up against the preference store: which page shows, which stored choices are applied, repaired
// or replaced, and the restart that goes straight into a game.
#include <set>

#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

// The prefix serves the height lookup further down; the table below spells its paths out in full,
// so renaming the menu root means changing both.
constexpr const char* kMenu = "Canvas/Menu/";

// One row of the start-up table: the preferences handed to the load, and the state that must hold
// once it is done. An empty prefs list stands for a store with nothing in it yet.
struct StartCase {
  const char* name;
  std::vector<std::pair<const char*, int>> prefs;
  // Lines are separated by \n inside adjacent literals that the compiler joins, so a literal that
  // ends a line needs its own \n or two expectations run together. Fractions such as 2.4 are
  // compared with ~=, whole numbers with ==.
  const char* expect;  // scenario lines checked right after the load
};

// Giris 1 marks a later launch. Without it a stored Quality of 4 is replaced by 2; with it the 4
// stays. Out-of-range values differ by key: Zorluk 9 is rewritten as 3, while Quality -1 stays in
// the store and the default quality's mark stays off. Restart 1 is used up, reading 0 after the
// load.
const StartCase kStartCases[] = {
    {"first launch",
     {},
     "expect pref:Quality == 2\nexpect pref:Sounds1 == 1\nexpect pref:Sounds2 == 1\nexpect pref:Zorluk == 3\n"
     "expect active:Canvas/Menu/Next3 == true\nexpect active:Canvas/Menu/Settings == true\n"
     "expect active:Canvas/Menu/Settings/Quality == false\nexpect active:Canvas/Menu/Main/Play == false\n"
     "expect active:Canvas/Menu/Title == false\nexpect text:Canvas/Menu/Main/Play/Label == Play\n"
     "expect active:Canvas/Menu/Difficulty/Normal/Mark == false\n"
     "expect active:Canvas/Menu/Settings/Language/English/Mark == true"},
    {"later launch",
     {{"Giris", 1}, {"Quality", 4}, {"Zorluk", 2}},
     "expect pref:Quality == 4\nexpect active:Canvas/Menu/Next3 == false\nexpect active:Canvas/Menu/Settings == false\n"
     "expect active:Canvas/Menu/Settings/Quality == true\nexpect active:Canvas/Menu/Settings/Sound == true\n"
     "expect active:Canvas/Menu/Main/Play == true\nexpect active:Canvas/Menu/Main/Privacy == true\n"
     "expect active:Canvas/Menu/Title == true\nexpect active:Canvas/Menu/Difficulty/Easy/Mark == true\n"
     "expect active:Canvas/Menu/Settings/Quality/VeryHigh/Mark == true\nexpect Raycasthit.timer ~= 4.8"},
    {"first launch forces the default quality",
     {{"Quality", 4}},
     "expect pref:Quality == 2\nexpect active:Canvas/Menu/Settings/Quality/Default/Mark == true\n"
     "expect active:Canvas/Menu/Settings/Quality/VeryHigh/Mark == false"},
    {"hardest level",
     {{"Giris", 1}, {"Zorluk", 6}},
     "expect active:Canvas/Menu/Difficulty/Impossible/Mark == true\n"
     "expect active:Canvas/Menu/Difficulty/VeryDifficult/Mark == false\n"
     "expect active:Canvas/Menu/Difficulty/Normal/Mark == false\nexpect pref:Zorluk == 6\n"
     "expect KorkuTakip.speed ~= 2.4\nexpect Group2/KorkuTakip2.speed ~= 2.4\nexpect Group6/KorkuTakip6.speed ~= 2.4"},
    {"level out of range",
     {{"Giris", 1}, {"Zorluk", 9}},
     "expect pref:Zorluk == 3\nexpect active:Canvas/Menu/Difficulty/Normal/Mark == false\n"
     "expect KorkuTakip.speed == 6"},
    {"Spanish",
     {{"Giris", 1}, {"Language", 3}},
     "expect text:Canvas/Menu/Main/Play/Label == Jugar\nexpect text:Canvas/Menu/Main/Exit/Label == Salir\n"
     "expect active:Canvas/Menu/Settings/Language/Espanol/Mark == true\n"
     "expect active:Canvas/Menu/Settings/Language/English/Mark == false"},
    {"language and quality out of range leave the scene's",
     {{"Giris", 1}, {"Language", 7}, {"Quality", -1}},
     "expect text:Canvas/Menu/Main/Privacy/Label == Privacy\n"
     "expect active:Canvas/Menu/Settings/Language/English/Mark == false\n"
     "expect active:Canvas/Menu/Settings/Quality/Default/Mark == false\nexpect pref:Quality == -1"},
    {"sound choices are kept",
     {{"Giris", 1}, {"Sounds1", 0}, {"Sounds2", 0}},
     "expect pref:Sounds1 == 0\nexpect pref:Sounds2 == 0\nexpect muted:Sounds/EndSound == true\n"
     "expect muted:Sounds/Pat == true\nexpect muted:Sounds/Korkut == true\n"
     "expect active:Canvas/Menu/Settings/Sound/Music/Mark == false"},
    {"music off alone is kept",
     {{"Giris", 1}, {"Sounds1", 0}, {"Sounds2", 1}},
     "expect pref:Sounds1 == 0\nexpect muted:Sounds/EndSound == true\nexpect muted:Sounds/Korkut == false\n"
     "expect active:Canvas/Menu/Settings/Sound/Music/Mark == false"},
    // The interaction controller's creation step (idle clock) runs before the menu's, which starts the wake-up.
    {"restart after death",
     {{"Giris", 1}, {"Restart", 1}},
     "expect pref:Restart == 0\nexpect active:Canvas/Menu/Title == false\nexpect active:Canvas/Menu/Main/Play == "
     "false\n"
     "expect active:Lights/Floor0 == true\nexpect active:HUD/Crosshair == true\nexpect active:HUD/TouchField == true\n"
     "expect active:MenuCamera == false\nexpect enabled:Figure == true\nexpect playing:Sounds/GameSound == true\n"
     "expect playing:Sounds/UyanKork == true\nexpect Raycasthit.timer == 0"},
};

class StartupCases : public testing::TestWithParam<StartCase> {};

// Each row gets a simulation of its own, so nothing stored by one case reaches the next. A failed
// load ends the case there, before expectations are checked against a scene that isn't ready.
TEST_P(StartupCases, ShowsAndStores) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith(GetParam().prefs));
  EXPECT_TRUE(sim.run(GetParam().expect));
}

// GoogleTest accepts only letters, digits and underscores here and needs the names to be unique:
// "first launch" becomes first_launch, so two rows must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Store, StartupCases, testing::ValuesIn(kStartCases), [](const auto& info) {
  std::string n = info.param.name;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST(Startup, NormalTimeAndTheStoryHeight) {
  MenuSim sim;
  // Stopped before the load, so the 1 read afterwards can only come from start-up.
  sim.runtime().setTimeScale(0);
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  EXPECT_EQ(sim.get("timescale"), "1");
  // The expected height is cut to a whole number towards zero, as 412.7 would give 412, and
  // compared as text.
  EXPECT_EQ(
      sim.get("MainMenu.yukseklik"),
      std::to_string(static_cast<int>(sim.runtime().findObject(std::string(kMenu) + "Story/Text")->position().y)));
}

// Twelve seeds each load a fresh restart, and the spot is read straight after. One value for all
// twelve would leave a single entry in the set and fail; with six equally likely spots that would
// happen by chance about once in 360 million runs.
TEST(Startup, RestartDrawsTheKeySpotAnew) {
  std::set<std::string> spots;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    MenuSim sim(seed);
    ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Restart", 1}}));
    const int spot = std::stoi(sim.get("Raycasthit.BirAltı"));
    EXPECT_GE(spot, 0);
    EXPECT_LE(spot, 5);
    spots.insert(std::to_string(spot));
  }
  EXPECT_GT(spots.size(), 1u);
}

}  // namespace
}  // namespace dh::test
