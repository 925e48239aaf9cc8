// The options: each choice stored and applied at once, its tick rule and its check marks; the two
// sound switches and the sources they reach.
#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

// One set of exclusive choices. Button b stands for the value firstValue + b, so the order of the
// buttons is part of the test: in the difficulty group, Easy has index 1 and must store 1 + 1 = 2.
struct Group {
  const char* key;
  const char* folder;  // under Canvas/Menu/, one button per value with its Mark
  std::vector<const char*> buttons;
  int firstValue;
};

// Quality counts from 0 and difficulty from 1. A button inserted in the middle of a list shifts
// the value expected of all the buttons after it.
const Group kGroups[] = {
    {"Quality", "Settings/Quality", {"VeryLow", "Low", "Default", "High", "VeryHigh"}, 0},
    {"Zorluk", "Difficulty", {"VeryEasy", "Easy", "Normal", "Difficult", "VeryDifficult", "Impossible"}, 1},
};

// The count runs from the start of the simulation, so tests take it before and after a press and
// compare the difference.
int ticks(MenuSim& sim) { return sim.starts("Tik"); }

// Every button of the quality and difficulty groups, pressed with its own value already stored and
// with another: the tick only on a change, the value stored, only its mark shown.
TEST(Options, QualityAndDifficultyChoices) {
  for (const Group& g : kGroups) {
    for (std::size_t b = 0; b < g.buttons.size(); ++b) {
      const int value = g.firstValue + static_cast<int>(b);
      // The first round stores the button's own value, the second a different one from the same
      // group. For High in the quality group that gives 3 and 0; for VeryLow, whose value is the
      // first one, it gives 0 and 1.
      for (const int stored : {value, value == g.firstValue ? value + 1 : g.firstValue}) {
        SCOPED_TRACE(std::string(g.key) + " " + g.buttons[b] + " over " + std::to_string(stored));
        MenuSim sim;
        ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {g.key, stored}}));
        // The quality group sits inside the Settings panel, so the panel has to be shown too; the
        // difficulty group is beside it and is shown by the next step.
        ASSERT_TRUE(sim.run("set active:Canvas/Menu/Settings true"));
        ASSERT_TRUE(sim.run(std::string("set active:Canvas/Menu/") + g.folder + " true"));
        // No button stands for -1, so the level checked below can only come from this press. It
        // also shows that pressing the choice already stored still applies it, though it makes no
        // tick.
        sim.runtime().setQualityLevel(-1);
        const int before = ticks(sim);
        ASSERT_TRUE(sim.run(std::string("press Canvas/Menu/") + g.folder + "/" + g.buttons[b]));
        EXPECT_EQ(ticks(sim) - before, stored == value ? 0 : 1);
        EXPECT_EQ(sim.get(std::string("pref:") + g.key), std::to_string(value));
        // Checking all the marks, not just the pressed one, catches an old mark left on beside the
        // new one.
        for (std::size_t m = 0; m < g.buttons.size(); ++m)
          EXPECT_EQ(sim.get(std::string("active:Canvas/Menu/") + g.folder + "/" + g.buttons[m] + "/Mark"),
                    m == b ? "true" : "false");
        // Wrapped in a string so that the characters are compared and not the pointers. Only
        // quality has a level in the runtime to look at.
        if (std::string(g.key) == "Quality") {
          EXPECT_EQ(sim.runtime().qualityLevel(), value);
        }
      }
    }
  }
}

TEST(Options, DifficultySetsEveryChasersSpeedAtOnce) {
  MenuSim sim;
  // Difficulty 3 gives the chasers a speed of 1.5, checked before the press, so the 2.4 afterwards
  // is the work of the press and needs no reload.
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Zorluk", 3}}));
  ASSERT_TRUE(
      sim.run("expect Group3/KorkuTakip3.speed ~= 1.5\nset active:Canvas/Menu/Difficulty true\n"
              "press Canvas/Menu/Difficulty/Impossible\nexpect pref:Zorluk == 6\nexpect KorkuTakip.speed ~= 2.4\n"
              "expect Group3/KorkuTakip3.speed ~= 2.4\nexpect Group5/KorkuTakip5.speed ~= 2.4"));
}

// The position in this table is the value stored under Language, and the second string is the Play
// label in that language: Deutsch is at index 2 and must show Spielen.
const std::pair<const char*, const char*> kLanguages[] = {
    {"English", "Play"},  {"Turkce", "Oyna"},    {"Deutsch", "Spielen"},
    {"Espanol", "Jugar"}, {"Francais", "Jouer"}, {"Portugues", "Jogar"},
};

TEST(Options, LanguageReplacesEveryLabelAndClosesTheHints) {
  for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
    SCOPED_TRACE(kLanguages[l].first);
    MenuSim sim;
    // The stored language always differs from the one pressed, 1 for English and 0 for the others,
    // because pressing the current one changes nothing and would make no tick.
    ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Language", l == 0 ? 1 : 0}}));
    ASSERT_TRUE(sim.run("set active:Canvas/Menu/Settings true\nset active:HUD/Hint1 true"));
    const int before = ticks(sim);
    ASSERT_TRUE(sim.run(std::string("press Canvas/Menu/Settings/Language/") + kLanguages[l].first));
    EXPECT_EQ(ticks(sim) - before, 1);
    EXPECT_EQ(sim.get("pref:Language"), std::to_string(l));
    EXPECT_EQ(sim.get("text:Canvas/Menu/Main/Play/Label"), kLanguages[l].second);
    // The title is the one text here that must stay the same in every language.
    EXPECT_EQ(sim.get("text:Canvas/Menu/Title"), "DREADHOUSE");
    EXPECT_EQ(sim.get("active:HUD/Hint1"), "false");
    for (std::size_t m = 0; m < std::size(kLanguages); ++m)
      EXPECT_EQ(sim.get(std::string("active:Canvas/Menu/Settings/Language/") + kLanguages[m].first + "/Mark"),
                m == l ? "true" : "false");
  }
}

TEST(Options, TheStoredLanguageDoesNothingAtAll) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Language", 2}}));
  // The mark of Turkce is switched on by hand although Deutsch is stored. If the press refreshed
  // the marks, this wrong one would go out, so finding it still on proves that nothing ran.
  ASSERT_TRUE(
      sim.run("set active:Canvas/Menu/Settings true\nset active:HUD/Hint1 true\n"
              "set active:Canvas/Menu/Settings/Language/Turkce/Mark true"));
  const int before = ticks(sim);
  ASSERT_TRUE(
      sim.run("press Canvas/Menu/Settings/Language/Deutsch\nexpect active:HUD/Hint1 == true\n"
              "expect active:Canvas/Menu/Settings/Language/Turkce/Mark == true\n"
              "expect text:Canvas/Menu/Main/Play/Label == Spielen"));
  EXPECT_EQ(ticks(sim), before);
}

// The sources the effects switch reaches, and those it leaves alone.
const char* const kEffects[] = {"FootStep", "UyanKork", "doorSound", "KorkUyu", "Korkut", "Tinnitus", "TinnitusFull",
                                "FenerOpen", "FenerClose", "IksirSes", "dolapsesi1", "Tikit", "CekmeceAc",
                                "CekmeceKapat", "KovaSesi", "BelgeSesi", "ParaSesi", "AlmaSesi", "Urper", "Infinita",
                                "RuhY", "Ghost", "DGhost", "RuhOl", "Fisilti", "Gum1", "Gum2", "Gum3", "Sound",
                                "Ghost2", "Atack", "Kahkaha", "Kut",
                                // every door creaks, and the chasers' wake-up growl is a scare too
                                "doorSound2", "uyankork"};
const char* const kMusic[] = {"EndSound", "MainSound", "GameSound", "GameSound2"};
// These are in the untouched list of both switches, so neither may mute them.
const char* const kNeverMuted[] = {"Pat", "ButonSes", "Tik", "Click", "kapisesi"};

struct Switch {
  const char* toggle;
  const char* key;
  std::vector<const char*> reached, untouched;
};

TEST(Options, SoundSwitches) {
  std::vector<const char*> effects(std::begin(kEffects), std::end(kEffects));
  std::vector<const char*> music(std::begin(kMusic), std::end(kMusic));
  std::vector<const char*> musicAndOthers = music, effectsAndOthers = effects;
  // The comma makes both calls part of the loop body, so each list gets all of these sources.
  for (const char* s : kNeverMuted) musicAndOthers.push_back(s), effectsAndOthers.push_back(s);
  // Each switch is paired with the other one's sources as its untouched list, so a source muted by
  // the wrong switch fails the test.
  const Switch switches[] = {{"Music", "Sounds1", music, effectsAndOthers},
                             {"Effects", "Sounds2", effects, musicAndOthers}};
  for (const Switch& sw : switches) {
    for (const bool panelShown : {true, false}) {
      SCOPED_TRACE(std::string(sw.toggle) + (panelShown ? " with the panel shown" : " with the panel hidden"));
      MenuSim sim;
      // No sound preference is stored, so both switches start on and the first flip turns them
      // off.
      ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
      ASSERT_TRUE(sim.run(std::string("set active:Canvas/Menu/Settings ") + (panelShown ? "true" : "false")));
      const std::string toggle = std::string("Canvas/Menu/Settings/Sound/") + sw.toggle;
      // A switch hidden with its panel is set from elsewhere: straight through its toggle.
      const auto flip = [&] {
        if (panelShown) return sim.run("press " + toggle);
        Toggle& t = *sim.runtime().findObject(toggle)->toggle();
        // Setting the toggle directly must still store and mute as a press does, but without the
        // tick.
        t.setIsOn(!t.isOn());
        return true;
      };
      const int before = ticks(sim);
      ASSERT_TRUE(flip());
      EXPECT_EQ(ticks(sim) - before, panelShown ? 1 : 0);
      EXPECT_EQ(sim.get(std::string("pref:") + sw.key), "0");
      EXPECT_EQ(sim.get("active:" + toggle + "/Mark"), "false");
      for (const char* s : sw.reached) EXPECT_EQ(sim.get(std::string("muted:Sounds/") + s), "true") << s;
      for (const char* s : sw.untouched) EXPECT_EQ(sim.get(std::string("muted:Sounds/") + s), "false") << s;
      ASSERT_TRUE(flip());
      EXPECT_EQ(sim.get(std::string("pref:") + sw.key), "1");
      EXPECT_EQ(sim.get("active:" + toggle + "/Mark"), "true");
      // The second flip must undo the first completely, not just put the stored value and the mark
      // back.
      for (const char* s : sw.reached) EXPECT_EQ(sim.get(std::string("muted:Sounds/") + s), "false") << s;
    }
  }
}

}  // namespace
}  // namespace dh::test
