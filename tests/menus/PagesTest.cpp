// The menu's page graph as a table of (page, button) → page, and the pages' edge cases.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "game/Texts/LabelTexts.h"
#include "tests/menus/MenuSim.h"
#include "tests/sys/Children.h"

namespace dh::test {
namespace {

// One entry serves both as the route to a page and as the description of it: reach() uses prefs
// and presses, expectOn() uses shown and hidden. Objects in neither list are not checked.
struct Page {
  std::vector<const char*> shown, hidden;          // paths under Canvas/Menu/, "/..." from the scene's root
  std::vector<std::pair<const char*, int>> prefs;  // how a fresh load reaches the page...
  std::vector<const char*> presses;                // ...and the presses from there
};

const std::map<std::string, Page>& pages() {
  // clang-format off
  static const std::map<std::string, Page> p = {
      {"language", {{"Settings", "Settings/Language", "Next3"},
                    {"Settings/Quality", "Settings/Sound", "Warning", "Main/Play", "Title"}, {}, {}}},
      {"warning", {{"Warning", "Warning/Back3", "Warning/Next4"}, {"Settings", "Next3", "Main/Play"}, {}, {"Next3"}}},
      {"main", {{"Title", "Main/Play", "Main/Options", "Main/Exit", "Main/Privacy"},
                {"Settings", "Warning", "Next3", "Difficulty", "Story", "Back", "Next"}, {{"Giris", 1}}, {}}},
      {"options", {{"Settings", "Settings/Quality", "Settings/Sound", "Back"},
                   {"Main/Play", "Main/Options", "Main/Exit", "Main/Privacy", "Next"}, {{"Giris", 1}}, {"Main/Options"}}},
      {"difficulty", {{"Difficulty", "Back", "Next", "Title", "/Lights/Floor0"},
                      {"Main/Play", "Main/Exit", "Settings", "Story"}, {{"Giris", 1}}, {"Main/Play"}}},
      {"story", {{"Story", "Story/Back2", "Story/Next2", "Rewind", "Title"}, {"Difficulty", "Back", "Next"},
                 {{"Giris", 1}}, {"Main/Play", "Next"}}},
      {"game", {{"/HUD/Crosshair", "/HUD/TouchField"}, {"Title", "Story", "Rewind", "Main/Play", "/MenuCamera"},
                {{"Giris", 1}}, {"Main/Play", "Next", "Story/Next2"}}},
  };
  // clang-format on
  return p;
}

// Turns the short names of the tables into scene paths: Back becomes Canvas/Menu/Back, while
// /HUD/Crosshair only loses its slash and becomes HUD/Crosshair.
std::string path(const char* p) { return p[0] == '/' ? std::string(p + 1) : std::string("Canvas/Menu/") + p; }

// Returns void because the fatal assertions of GoogleTest can only be used in such functions.
void reach(MenuSim& sim, const std::string& name) {
  // The name must be a key of the table; at() throws on an unknown one.
  const Page& page = pages().at(name);
  ASSERT_TRUE(sim.loadWith(page.prefs));
  // The order matters, as each press is made on the page that the one before it opened.
  for (const char* b : page.presses) ASSERT_TRUE(sim.run("press " + path(b)));
}

// Uses the non-fatal checks, so one run reports every object in the wrong state.
void expectOn(MenuSim& sim, const std::string& name) {
  const Page& page = pages().at(name);
  for (const char* o : page.shown) EXPECT_EQ(sim.get("active:" + path(o)), "true") << name << ": " << o;
  for (const char* o : page.hidden) EXPECT_EQ(sim.get("active:" + path(o)), "false") << name << ": " << o;
}

// An edge of the graph. Both ends must be keys of pages(), and the button is written in the short
// form that path() expands.
struct Move {
  const char* from;
  const char* button;
  const char* to;
};

const Move kGraph[] = {
    {"language", "Next3", "warning"},       {"warning", "Warning/Back3", "language"},
    {"warning", "Warning/Next4", "main"},   {"main", "Main/Play", "difficulty"},
    {"main", "Main/Options", "options"},    {"options", "Back", "main"},
    {"difficulty", "Back", "main"},         {"difficulty", "Next", "story"},
    {"story", "Story/Back2", "difficulty"}, {"story", "Story/Next2", "game"},
};

class PageGraph : public testing::TestWithParam<Move> {};

TEST_P(PageGraph, ButtonLeadsToPage) {
  MenuSim sim;
  reach(sim, GetParam().from);
  // Checked before the press as well, so that a broken route to the page is not mistaken for a
  // broken button.
  expectOn(sim, GetParam().from);
  ASSERT_TRUE(sim.run(std::string("press ") + path(GetParam().button)));
  expectOn(sim, GetParam().to);
}

// Names each case after its two pages, such as main_to_options. Test names must be unique, so a
// second button between the same two pages would need a different naming.
INSTANTIATE_TEST_SUITE_P(Menu, PageGraph, testing::ValuesIn(kGraph),
                         [](const auto& info) { return std::string(info.param.from) + "_to_" + info.param.to; });

TEST(Pages, OnlyTheWarningPagesNextEndsTheFirstRun) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({}));
  // Goes to the warning, back and to the warning again, to show that neither seeing it nor leaving
  // it by Back3 changes the preference; only Next4 sets it to 1.
  ASSERT_TRUE(
      sim.run("press Canvas/Menu/Next3\npress Canvas/Menu/Warning/Back3\nexpect pref:Giris == 0\n"
              "press Canvas/Menu/Next3\nexpect pref:Giris == 0\npress Canvas/Menu/Warning/Next4\n"
              "expect pref:Giris == 1\nexpect playing:Sounds/Tik == true"));
  expectOn(sim, "main");
  // The next start opens the main menu, and the options are whole.
  ASSERT_TRUE(sim.run("load\npress Canvas/Menu/Main/Options"));
  expectOn(sim, "options");
}

TEST(Pages, TheStoryStartsAgainFromItsBeginning) {
  MenuSim sim;
  reach(sim, "story");
  // Taken before any frames are run, while the text is still at its starting place.
  const std::string start = sim.get("pos:Canvas/Menu/Story/Text");
  ASSERT_TRUE(sim.run("frames 60"));
  EXPECT_NE(sim.get("pos:Canvas/Menu/Story/Text"), start);  // it scrolls
  // Back2 leads to the difficulty page and Next shows the story anew, which must put the text
  // back.
  ASSERT_TRUE(sim.run("press Canvas/Menu/Story/Back2\npress Canvas/Menu/Next"));
  EXPECT_EQ(sim.get("pos:Canvas/Menu/Story/Text"), start);
  // The frames move the text away first; without them the check after Rewind would pass even if
  // the button did nothing.
  ASSERT_TRUE(sim.run("frames 30\npress Canvas/Menu/Rewind"));
  EXPECT_EQ(sim.get("pos:Canvas/Menu/Story/Text"), start);
}

TEST(Pages, PrivacyPolicyPlaysNothingAndStays) {
  setenv("DREADHOUSE_BROWSER", "true", 1);  // an opener that opens nothing
  // Whatever kind of address the script holds, the menu must behave the same: no button sound and
  // no change of page.
  for (const char* address : {"https://dreadhouse.example/privacy", "file:///etc/passwd", "javascript:alert(1)"}) {
    MenuSim sim;
    reach(sim, "main");
    ASSERT_TRUE(sim.run(std::string("set MainMenu.PPWeb ") + address + "\nframes 1"));
    const int before = sim.starts("ButonSes");
    ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Privacy"));
    EXPECT_EQ(sim.starts("ButonSes"), before) << address;
    expectOn(sim, "main");
  }
}

TEST(Pages, PrivacyButtonSaysWhenNoBrowserCouldBeOpened) {
  const std::string notice = "active:Canvas/Menu/Main/Privacy/Notice";
  MenuSim sim;
  reach(sim, "main");
  setenv("DREADHOUSE_BROWSER", "false", 1);  // an opener that finds no browser
  // Many presses in a row, so that an opener process left behind by any of them shows up in the
  // check for children below.
  for (int press = 0; press < 20; ++press) ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Privacy"));
  EXPECT_EQ(sim.get(notice), "true");
  expectOn(sim, "main");
  EXPECT_TRUE(children().empty());  // every opener was reaped
  // 96 frames of 0.05 s make 4.8 s, and the 8 further frames below make 5.2 s, so the notice has
  // to go between those two times.
  ASSERT_TRUE(sim.run("frames 96 0.05"));
  EXPECT_EQ(sim.get(notice), "true");  // counted from the last press
  ASSERT_TRUE(sim.run("frames 8 0.05"));
  EXPECT_EQ(sim.get(notice), "false");
  // The opener still fails here, which brings the notice back and gives the successful press after
  // it something to clear.
  ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Privacy"));
  setenv("DREADHOUSE_BROWSER", "true", 1);  // a browser took it: the line goes
  ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Privacy"));
  EXPECT_EQ(sim.get(notice), "false");
  // The environment belongs to the whole process, so the setting would otherwise carry over to
  // later tests.
  unsetenv("DREADHOUSE_BROWSER");

  const auto label = std::find_if(labelTexts().begin(), labelTexts().end(),
                                  [](const LabelText& t) { return std::string(t.id) == "menu.privacy_failed"; });
  // Fatal, because the loop below dereferences the iterator.
  ASSERT_NE(label, labelTexts().end());
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    // A new simulation for each language, since the notice takes its text from the language stored
    // at load.
    MenuSim in;
    ASSERT_TRUE(in.loadWith({{"Giris", 1}, {"Language", language}}));
    EXPECT_EQ(in.get("text:Canvas/Menu/Main/Privacy/Notice"), label->text[language]) << language;
  }
}

TEST(Pages, ButtonSoundRestartsOnTheWayIn) {
  MenuSim sim;
  reach(sim, "main");
  // Both ways are counted from here: Play brings the count to before + 1 and Back to before + 2.
  const int before = sim.starts("ButonSes");
  ASSERT_TRUE(sim.run("press Canvas/Menu/Main/Play"));  // re-enabled: it plays when enabled
  EXPECT_EQ(sim.starts("ButonSes"), before + 1);
  ASSERT_TRUE(sim.run("press Canvas/Menu/Back"));  // played
  EXPECT_EQ(sim.starts("ButonSes"), before + 2);
}

}  // namespace
}  // namespace dh::test
