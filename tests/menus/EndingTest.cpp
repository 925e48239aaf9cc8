// The exit door: the win test per level, the ending it plays, the completion marks and the way back.
#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

// One touch of the exit door: the stored difficulty, what has been collected, the Acil value, the
// body that touches, and whether that must count as a win.
struct Walk {
  int level, documents, bags, acil;
  const char* body;
  bool wins;
};

// Rows sit on both sides of a limit: at level 2, 15 documents with 3 bags lose and with 4 bags
// win. At level 6 the document count is bounded above too, as 30 wins and 31 does not. High counts
// do not help when Acil is 0 or the body is Cube.067. Later tests pick rows by position, [0] as
// the level 1 win and [5] as the level 3 win, so add new rows at the end.
const Walk kWalks[] = {
    {1, 12, 3, 1, "Cube.066", true},   {1, 11, 3, 1, "Cube.066", false},  {2, 15, 3, 1, "Cube.066", false},
    {2, 15, 4, 1, "Cube.066", true},   {3, 17, 5, 1, "Cube.066", false},  {3, 18, 5, 1, "Cube.066", true},
    {3, 30, 10, 0, "Cube.066", false}, {3, 30, 10, 1, "Cube.067", false}, {4, 21, 6, 1, "Cube.066", true},
    {5, 24, 8, 1, "Cube.066", false},  {5, 25, 8, 1, "Cube.066", true},   {6, 29, 10, 1, "Cube.066", false},
    {6, 30, 9, 1, "Cube.066", false},  {6, 30, 10, 1, "Cube.066", true},  {6, 31, 10, 1, "Cube.066", false},
};

// A running game at `level` with these counts, touched at the exit by `body`.
void walkOut(MenuSim& sim, const Walk& w) {
  // The ASSERT macros return from this helper only, so after a failure here the calling test still
  // runs on to its own checks.
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Zorluk", w.level}}));
  // The contact has to come last, because the win is judged at the touch from the values set by
  // then.
  ASSERT_TRUE(
      sim.run("call MainMenu.GecButton2\nset active:Canvas/Pause true\nframes 2\n"
              "set Raycasthit.Acil " +
              std::to_string(w.acil) + "\nset Raycasthit.BelgeAdet " + std::to_string(w.documents) +
              "\nset Raycasthit.ParaAdet " + std::to_string(w.bags) + "\ncontact ExitDoor " + w.body));
}

TEST(ExitDoor, WinTestPerLevel) {
  for (const Walk& w : kWalks) {
    SCOPED_TRACE("level " + std::to_string(w.level) + ", " + std::to_string(w.documents) + " documents, " +
                 std::to_string(w.bags) + " bags, Acil " + std::to_string(w.acil) + ", " + w.body);
    // A fresh scene for each row, so that a completion mark earned by one row cannot appear in the
    // next.
    MenuSim sim;
    walkOut(sim, w);
    const std::string won = w.wins ? "true" : "false";
    EXPECT_EQ(sim.get("active:EndingCamera"), won);
    EXPECT_EQ(sim.get("active:Canvas/Ending"), won);
    EXPECT_EQ(sim.get("active:Canvas/Menu/Title"), won);
    // Marks count from 0 and levels from 1, so a win at level 3 sets Tik2. All six are checked,
    // which also catches a win that marks the wrong level or a loss that marks one.
    for (int i = 0; i < 6; ++i) {
      const bool mine = w.wins && i == w.level - 1;
      EXPECT_EQ(sim.get("pref:Tik" + std::to_string(i)), mine ? "1" : "0") << i;
      EXPECT_EQ(sim.get("active:Canvas/Completed/Tik" + std::to_string(i)), mine ? "true" : "false") << i;
    }
  }
}

TEST(ExitDoor, TheEndingStopsTheGame) {
  MenuSim sim;
  walkOut(sim, kWalks[5]);
  // These are started by hand so that their silence afterwards proves the ending stopped them.
  // Korkut is the exception: it is started as well but expected to keep playing. walkOut has
  // already triggered the ending once, so Finish is called again after this preparation.
  for (const char* s : {"Tinnitus", "TinnitusFull", "CekmeceAc", "Fisilti", "Kut", "Korkut"}) sim.sound(s).play();
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true\ncall KapiAnahtar.Finish"));
  ASSERT_TRUE(sim.run(
      "expect active:Canvas/Menu/Rewind == true\nexpect active:Canvas/Pause == false\n"
      "expect active:Canvas/MainMenuButton == true\nexpect active:Canvas/Exit2 == true\n"
      "expect enabled:HUD/Crosshair == false\nexpect active:HUD/TouchField == false\n"
      "expect PlayerMovement.SpeedMove == 0\nexpect enabled:HUD/Stick == false\nexpect enabled:HUD/Stick/Handle == "
      "false\n"
      "expect active:HUD/KeyIcon == false\nexpect active:HUD/Missions == false\nexpect active:HUD/LightOff == false\n"
      "expect active:HUD/Hint1 == false\nexpect active:HUD/Hand == false\nexpect active:HUD/Stick == false\n"
      "expect active:HUD/Rest == false\nexpect active:HUD/GreenEffect == false\n"
      "expect playing:Sounds/GameSound == false\nexpect playing:Sounds/GameSound2 == false\n"
      "expect playing:Sounds/Tinnitus == false\nexpect playing:Sounds/CekmeceAc == false\n"
      "expect playing:Sounds/Fisilti == false\nexpect playing:Sounds/Kut == false\n"
      "expect playing:Sounds/TinnitusFull == false\nexpect playing:Sounds/Korkut == true\nexpect timescale == 1"));
  EXPECT_EQ(sim.runtime().findObject("HUD/Stick")->joystick()->handleRange(), 0);
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(sim.get("active:Monsters/M" + std::to_string(m)), "false") << m;
  // The ending's story scrolls on.
  const std::string story = sim.get("pos:Canvas/Ending/Text");
  // Only a change of position is required, so the scroll speed can be tuned without touching this
  // test.
  ASSERT_TRUE(sim.run("frames 30"));
  EXPECT_NE(sim.get("pos:Canvas/Ending/Text"), story);
}

TEST(ExitDoor, BackToTheMenuShowsTheEarnedMarks) {
  MenuSim sim;
  // Row 5 is a win at level 3, hence the mark Tik2 below.
  walkOut(sim, kWalks[5]);
  ASSERT_TRUE(
      sim.run("press Canvas/MainMenuButton\nframes 1\n"
              "expect active:Canvas/Menu/Main/Play == true\nexpect active:EndingCamera == false\n"
              "expect active:Canvas/Completed/Tik2 == true\nexpect active:Canvas/Completed/Tik0 == false\n"
              "expect pref:Tik2 == 1"));
  // A later win at another level adds its mark; the first stays for good.
  walkOut(sim, kWalks[0]);
  // walkOut loads the scene again and passes only Giris and Zorluk. Tik2 can still be shown only
  // because its stored value outlives the reload, while Tik0 comes from the new win at level 1.
  ASSERT_TRUE(sim.run("expect active:Canvas/Completed/Tik0 == true\nexpect active:Canvas/Completed/Tik2 == true"));
}

TEST(ExitDoor, TheEndingsExitQuits) {
  MenuSim sim;
  walkOut(sim, kWalks[0]);
  // The ending is what shows this button, so the win has to come before the press. Quitting is
  // recorded as a request on the runtime, which the test can read back afterwards.
  ASSERT_TRUE(sim.run("press Canvas/Exit2"));
  EXPECT_TRUE(sim.runtime().quitRequested());
}

}  // namespace
}  // namespace dh::test
