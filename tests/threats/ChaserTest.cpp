// The chasers' frame step, in groups of like cases: range and capture boundaries, the potions, the walk
// home with its snap, the horror meter, the floors, captures in groups other than the first, the
// wake-up reset per bed, and the wake-up end.
//
// The fixture holds all 24 monsters on their default spots, the interaction controller's state with its
// own frame switched off (the tests set the floor and the wake-up clock), and the player's body.
#include <gtest/gtest.h>

#include "game/Scripts/Korkular/KorkuTakip.h"
#include "tests/support/Sim.h"

namespace {

// Places the player and the monsters at measured distances, runs frames of an exact length and
// checks who chases, captures, vanishes, walks home or is reset. Tests send text commands to a
// simulated scene through `sim.run`; its `expect` lines check state at that point, while `sim.get`
// hands a value back as text for C++ checks. The parameterised suites build their commands from a
// table row. Commands take effect in order, so positions, floor, flag and clock must be set before
// the `frames` command meant to see them. Many tests set a speed to 0, so that the distance being
// judged is still the one that was set.
constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/chasers.json";
// Binary-exact frame time: delayed calls fall due on predictable frames.
constexpr const char* kDt = "0.0625";

// Sixteen of these frames make one second. A monster at speed 1.5 covers 1.5 * 0.0625 = 0.09375 m
// in one, which is the step behind expected positions such as 29.90625. The closing newline ends
// the command, so that pieces can be joined with `+`.
std::string frames(int n) { return "frames " + std::to_string(n) + " " + kDt + "\n"; }

// The body on floor -2, `d` metres in front (toward -z) of Korku1's spot (-9, 4, 30).
std::string bodyBeforeKorku1(float d) { return "teleport -9 4 " + std::to_string(30 - d) + "\n"; }

class Chasers : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test and each table row, so every one starts from a
  // freshly loaded scene that has already run one frame; nothing a test changes reaches the next.
  Chasers() : sim(kScene) { sim.run("load\n" + frames(1)); }
  dh::Sim sim;
};

// At exactly 15 m Korku1 takes one step, from 30 to 29.90625; at 15.01 m it stays. It is put back
// on its spot in between, because away from it the walk home would move it even without a chase.
TEST_F(Chasers, ChaseRangeIsInclusive) {
  sim.run(R"(
    teleport -9 4 15
    frames 1 0.0625
    expect pos:Korku1 ~= -9 4 29.90625
    set pos:Korku1 -9 4 30
    teleport -9 4 14.99
    frames 1 0.0625
    expect pos:Korku1 == -9 4 30
  )");
}

// The limit itself is excluded: 0.75 m captures nothing, 0.74 m does. With speed 0 the monster
// cannot step closer during the frame and turn the first case into a capture.
TEST_F(Chasers, ACaptureNeedsLessThanThreeQuartersOfAMetre) {
  sim.run("set Korku1/KorkuTakip.speed 0\n" + bodyBeforeKorku1(0.75f) + frames(1));
  sim.run(R"(
    expect Korku1/KorkuTakip.İnvoked == false
    expect active:KorkuAydinlatma1 == false
    expect active:Canvas/PauseButton == true
  )");
  // The same monster is now one centimetre inside the limit. Its light comes on, its two group
  // mates are hidden, and the pause button and the player's speed are taken away, while the
  // catcher itself stays visible.
  sim.run(bodyBeforeKorku1(0.74f) + frames(1));
  sim.run(R"(
    expect Korku1/KorkuTakip.İnvoked == true
    expect playing:House/Sounds/Korkut == true
    expect active:KorkuAydinlatma1 == true
    expect Korku1/KorkuTakip.speed == 0
    expect active:Korku2 == false
    expect active:Korku3 == false
    expect active:Korku1 == true
    expect active:Canvas/PauseButton == false
    expect PlayerMovement.SpeedMove == 0
  )");
  // The approach runs once per capture: a shown pause button stays shown on later contact frames.
  sim.run("set active:Canvas/PauseButton true\n" + frames(3) + "expect active:Canvas/PauseButton == true\n");
}

// One combination of the two potions with its four expected outcomes. `chases` and `returns`
// exclude each other, since the first demands a smaller z and the second a larger one after the
// same frame.
struct Potion {
  const char* name;
  bool yellow, green;
  bool chases, captures, vanishes, returns;
};

class ChaserPotions : public Chasers, public ::testing::WithParamInterface<Potion> {};

TEST_P(ChaserPotions, DecideChaseCaptureAndVanish) {
  const Potion p = GetParam();
  // Korku1 stands 3 m off its spot toward the player, who is 0.5 m from it.
  sim.run(std::string("set Raycasthit.saributonabasti ") + (p.yellow ? "true" : "false") + "\n" +
          "set Raycasthit.yesilbutonabasti " + (p.green ? "true" : "false") + "\n" +
          "set pos:Korku1 -9 4 27\nteleport -9 4 26.5\n" + frames(1));
  // The position comes back as text, "x y z". The ASSERT ends the test if three numbers cannot be
  // read, so the uninitialised floats are never compared.
  const std::string pos = sim.get("pos:Korku1");
  float x, y, z;
  ASSERT_EQ(std::sscanf(pos.c_str(), "%f %f %f", &x, &y, &z), 3);
  if (p.chases) {
    EXPECT_LT(z, 27.0f) << p.name << ": moves toward the player";
  }
  if (p.returns) {
    EXPECT_GT(z, 27.0f) << p.name << ": walks back to its spot";
  }
  EXPECT_EQ(sim.get("Korku1/KorkuTakip.İnvoked"), p.captures ? "true" : "false") << p.name;
  EXPECT_EQ(sim.get("active:Korku1"), p.vanishes ? "false" : "true") << p.name;
}

// Yellow stops both chase and capture and sends the monster home. Green leaves the chase but
// replaces the capture with vanishing. With both, the monster steps home and vanishes in the same
// frame, so its position still changes although it ends up hidden.
INSTANTIATE_TEST_SUITE_P(Potions, ChaserPotions,
                         ::testing::Values(Potion{"none", false, false, true, true, false, false},
                                           Potion{"yellow", true, false, false, false, false, true},
                                           Potion{"green", false, true, true, false, true, false},
                                           Potion{"both", true, true, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 29.4 the gap is 0.6 m: already within capture range, yet the green potion prevents the
// capture and the monster stays visible. At 29.41 the gap is 0.59 m and it vanishes. Speed 0 keeps
// the chase from closing the gap first.
TEST_F(Chasers, GreenPotionKeepsTheChaseAndVanishesBelowSixtyCentimetres) {
  sim.run(R"(
    set Raycasthit.yesilbutonabasti true
    set Korku1/KorkuTakip.speed 0
    teleport -9 4 29.4
    frames 1 0.0625
    expect active:Korku1 == true
    expect Korku1/KorkuTakip.İnvoked == false
    teleport -9 4 29.41
    frames 1 0.0625
    expect active:Korku1 == false
  )");
}

// Korku1 is 0.9 m from its spot and lands on it in one frame instead of moving 0.09375 m; the
// second frame shows that it then rests there. Korku2 is 2 m from its spot at z 42, too far for
// the snap, so it takes an ordinary step. The player is out of range of both.
TEST_F(Chasers, WalkingHomeSnapsOntoTheSpotFromWithinAMetre) {
  sim.run(R"(
    teleport 60 4 -60
    set pos:Korku1 -9 4 29.1
    frames 1 0.0625
    expect pos:Korku1 == -9 4 30
    frames 1 0.0625
    expect pos:Korku1 == -9 4 30
    set pos:Korku2 -45 4 40
    frames 1 0.0625
    expect pos:Korku2 ~= -45 4 40.09375
  )");
}

// Korku2 is 3 m from the player, well within chase range, and then, with the player gone, 7 m from
// its spot at z 42. The second distance is beyond the one-metre snap, which could otherwise move
// it even at speed 0.
TEST_F(Chasers, AFrozenMonsterNeitherChasesNorWalksHome) {
  sim.run(R"(
    set Korku2/KorkuTakip.speed 0
    set pos:Korku2 -45 4 35
    teleport -45 4 32
    frames 3 0.0625
    expect pos:Korku2 == -45 4 35
    teleport 60 4 -60
    frames 3 0.0625
    expect pos:Korku2 == -45 4 35
  )");
}

struct Meter {
  const char* name;
  float first, second;  // distances of Korku1 and Korku2 from the player, in list order
  const char* text;
};

class HorrorMeter : public Chasers, public ::testing::WithParamInterface<Meter> {};

// A later monster replaces an earlier one only when it is more than 0.75 m nearer.
TEST_P(HorrorMeter, ShowsTheRunningBestLessThreeQuarters) {
  // Korku1 is placed along x and Korku2 along z from the player, so each distance is a single
  // coordinate. Korku3 is 100 m away and cannot win. All three are frozen, so the meter sees the
  // distances exactly as given.
  const Meter m = GetParam();
  // clang-format off
  sim.run("set Korku1/KorkuTakip.speed 0\nset Korku2/KorkuTakip.speed 0\nset Korku3/KorkuTakip.speed 0\n"
          "teleport 0 4 0\n"
          "set pos:Korku1 " + std::to_string(m.first) + " 4 0\n"
          "set pos:Korku2 0 4 " + std::to_string(m.second) + "\n"
          "set pos:Korku3 0 4 -100\n" + frames(1));
  // clang-format on
  EXPECT_EQ(sim.get("text:Canvas/Horrormetre"), m.text) << m.name;
}

// After a first distance of 5 the bar is 5 - 0.75 = 4.25. A second of 4.5 fails it and the meter
// shows 4.25; a second of 4 passes and gives 4 - 0.75 = 3.25. A second of exactly 4.25 is not
// below the bar, so 5 stays the best and 4.25 is shown.
INSTANTIATE_TEST_SUITE_P(Meters, HorrorMeter,
                         ::testing::Values(Meter{"five_then_four_and_a_half", 5, 4.5f, "4.25"},
                                           Meter{"five_then_four", 5, 4, "3.25"}, Meter{"four_then_five", 4, 5, "3.25"},
                                           Meter{"exactly_three_quarters_nearer", 5, 4.25f, "4.25"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With floor -1 set, Korku1 walks home from z 25 to 25.09375 although the player is only 5 m away:
// its own group's floor is -2. Hiding group 2 leaves no group to write the meter, so its text must
// not change.
TEST_F(Chasers, OnlyTheFloorsGroupWritesTheMeterAndChases) {
  const std::string before = sim.get("text:Canvas/Horrormetre");
  sim.run(R"(
    set active:Monsters/Group2 false
    set Raycasthit.Kat -1
    set pos:Korku1 -9 4 25
    teleport -9 4 20
    frames 1 0.0625
    expect pos:Korku1 ~= -9 4 25.09375
  )");
  EXPECT_EQ(sim.get("text:Canvas/Horrormetre"), before) << "group 2, hidden, is the only one of floor -1";
  // On floor 1 Korku14 starts 5 m from the player and steps to 4.90625 m. The meter reads 4.90625
  // - 0.75 = 4.15625, so it is measured after the move, not before it.
  sim.run(R"(
    set Raycasthit.Kat 1
    set pos:Korku14 12 16.8 5
    teleport 12 16.8 0
    frames 1 0.0625
    expect pos:Korku14 ~= 12 16.8 4.90625
    expect text:Canvas/Horrormetre == 4.15625
  )");
}

// Korku1 belongs to floor -2, but a player 0.5 m away is captured even while the floor is set to
// 1. The floor governs chase and meter, not capture.
TEST_F(Chasers, TheCaptureTestIgnoresTheFloor) {
  sim.run(R"(
    set Raycasthit.Kat 1
    set Korku1/KorkuTakip.speed 0
    teleport -9 4 29.5
    frames 1 0.0625
    expect Korku1/KorkuTakip.İnvoked == true
    expect active:KorkuAydinlatma1 == true
  )");
}

// `controller` names the script whose speed is set to 0, which differs per group, and `kat` is the
// floor on which that group is active.
struct GroupCapture {
  const char* name;
  const char* monster;
  const char* controller;
  int kat;
  std::vector<const char*> mates;  // hidden by the capture
  const char* light;
  bool hidesPause;
};

class CaptureInGroup : public Chasers, public ::testing::WithParamInterface<GroupCapture> {};

// The monster's position is read from the scene, so a row needs no coordinates. The player is put
// on its +x side with yaw 90, facing away from it; after six frames, 0.375 s, the camera must have
// come round to yaw 270, within one degree.
TEST_P(CaptureInGroup, LightsItHidesItsMatesAndTurnsTheCamera) {
  const GroupCapture c = GetParam();
  const std::string m = c.monster;
  sim.run("set Raycasthit.Kat " + std::to_string(c.kat) + "\nset " + m + "/" + c.controller + ".speed 0\n");
  sim.run("get pos:" + m);
  float x, y, z;
  ASSERT_EQ(std::sscanf(sim.get("pos:" + m).c_str(), "%f %f %f", &x, &y, &z), 3);
  // The player 0.5 m beside the monster, looking away from it.
  sim.run("teleport " + std::to_string(x + 0.5f) + " " + std::to_string(y) + " " + std::to_string(z) +
          "\nset rot:Body 0 90 0\n" + frames(6));
  for (const char* mate : c.mates) EXPECT_EQ(sim.get(std::string("active:") + mate), "false") << c.name << " " << mate;
  EXPECT_EQ(sim.get("active:" + m), "true") << c.name;
  EXPECT_EQ(sim.get(std::string("active:") + c.light), "true") << c.name;
  EXPECT_EQ(sim.get("active:Canvas/PauseButton"), c.hidesPause ? "false" : "true") << c.name;
  // The camera ends up looking at the monster (toward -x from the player).
  float ex, ey, ez;
  ASSERT_EQ(std::sscanf(sim.get("rot:Body/Camera").c_str(), "%f %f %f", &ex, &ey, &ez), 3);
  EXPECT_NEAR(ey, 270, 1) << c.name;
}

// One row for each of the six groups, on floors -2 to 3. The catchers sit at different places in
// their groups, so hiding the mates is tried with the catcher first, in the middle and last. The
// group of floor 0 is the one that leaves the pause button shown.
INSTANTIATE_TEST_SUITE_P(
    Groups, CaptureInGroup,
    ::testing::Values(
        GroupCapture{"Korku2", "Korku2", "KorkuTakip", -2, {"Korku1", "Korku3"}, "KorkuAydinlatma2", true},
        GroupCapture{
            "Korku6", "Korku6", "KorkuTakip2", -1, {"Korku4", "Korku5", "Korku7", "Korku8"}, "KorkuAydinlatma6", true},
        GroupCapture{
            "Korku9", "Korku9", "KorkuTakip3", 0, {"Korku10", "Korku11", "Korku12"}, "KorkuAydinlatma9", false},
        GroupCapture{
            "Korku16", "Korku16", "KorkuTakip4", 1, {"Korku13", "Korku14", "Korku15"}, "KorkuAydinlatma16", true},
        GroupCapture{
            "Korku19", "Korku19", "KorkuTakip5", 2, {"Korku17", "Korku18", "Korku20"}, "KorkuAydinlatma19", true},
        GroupCapture{
            "Korku21", "Korku21", "KorkuTakip6", 3, {"Korku22", "Korku23", "Korku24"}, "KorkuAydinlatma21", true}),
    [](const auto& info) { return std::string(info.param.name); });

// `monsters` and `spots` run in parallel and must have equal length, since the test indexes both
// with the same counter. The spots are compared as text, so they must be written just as the
// simulation prints a float: 8.39999962, not 8.4.
struct Bed {
  int bed;
  const char* state;
  std::vector<const char*> monsters;
  std::vector<const char*> spots;
};

class WakeUpReset : public Chasers, public ::testing::WithParamInterface<Bed> {};

// Every monster of the bed's group goes home on the first wake-up frame, hidden ones too.
TEST_P(WakeUpReset, PutsTheBedsGroupHomeAndPlaysTheBedsWakeUp) {
  // The floor stays 3 in every row, so it is the bed, not the floor, that picks the group: bed 0
  // resets the first, bed 5 the sixth. All start from 1 2 3, and the last of them is hidden before
  // the frame.
  const Bed b = GetParam();
  std::string script =
      "teleport 100 0 100\nset Raycasthit.Kat 3\nset Raycasthit.yatakyeri " + std::to_string(b.bed) + "\n";
  for (const char* m : b.monsters) script += std::string("set pos:") + m + " 1 2 3\n";
  script += std::string("set active:") + b.monsters.back() + " false\n";
  script += "set KorkuTakip.KorkuGit true\nset Raycasthit.timer 0\n" + frames(1);
  sim.run(script);
  for (std::size_t i = 0; i < b.monsters.size(); ++i)
    EXPECT_EQ(sim.get(std::string("pos:") + b.monsters[i]), b.spots[i]) << "bed " << b.bed << " " << b.monsters[i];
  EXPECT_EQ(sim.get("state:House/Character"), b.state);
}

INSTANTIATE_TEST_SUITE_P(
    Beds, WakeUpReset,
    // clang-format off
    ::testing::Values(Bed{0, "Uyan1", {"Korku1", "Korku2", "Korku3"}, {"-9 4 30", "-45 4 42", "-27 4 60"}},
                      Bed{1, "Uyan2", {"Korku4", "Korku5", "Korku6", "Korku7", "Korku8"},
                          {"-18 8.39999962 -30", "9 8.39999962 7.5", "-6 8.39999962 27", "-36 8.39999962 30",
                           "-60 8.39999962 6"}},
                      Bed{2, "Uyan3", {"Korku9", "Korku10", "Korku11", "Korku12"},
                          {"-30 12.6000004 39", "-75 12.6000004 12", "-27 12.6000004 -15", "-12 12.6000004 24"}},
                      Bed{3, "Uyan4", {"Korku13", "Korku14", "Korku15", "Korku16"},
                          {"-51 16.7999992 -21", "12 16.7999992 10.5", "-21 16.7999992 33", "-9 16.7999992 -9"}},
                      Bed{4, "Uyan5", {"Korku17", "Korku18", "Korku19", "Korku20"},
                          {"0 21 0", "-60 21 0", "-12 21 36", "-45 21 -27"}},
                      Bed{5, "Uyan6", {"Korku21", "Korku22", "Korku23", "Korku24"},
                          {"-19.5 25.2000008 36", "-51 25.2000008 21", "-15 25.2000008 -30", "-39 25.2000008 -30"}}),
    // clang-format on
    [](const auto& info) { return "bed" + std::to_string(info.param.bed); });

struct Threshold {
  const char* name;
  float timer;
  bool groupOneShown;  // group 1's controllers run (they test the clock against 0.09)
  bool resets;
};

class WakeUpThreshold : public Chasers, public ::testing::WithParamInterface<Threshold> {};

// Frozen Korku9 cannot walk home, so only a reset can move it from 1 2 3. At 0.05 the clock is too
// late for its own group, and it goes home only if group 1 is shown. At 0.09 not even group 1
// resets it, as that limit is excluded.
TEST_P(WakeUpThreshold, GroupOneResetsBelowNineHundredthsTheOthersBelowThreeHundredths) {
  const Threshold t = GetParam();
  std::string script =
      "teleport 100 0 100\nset Raycasthit.yatakyeri 2\nset Korku9/KorkuTakip3.speed 0\nset pos:Korku9 1 2 3\n";
  if (!t.groupOneShown) script += "set active:Monsters/Group1 false\n";
  script += "set KorkuTakip.KorkuGit true\nset Raycasthit.timer " + std::to_string(t.timer) + "\n" + frames(1);
  sim.run(script);
  EXPECT_EQ(sim.get("pos:Korku9"), t.resets ? "-30 12.6000004 39" : "1 2 3") << t.name;
}

INSTANTIATE_TEST_SUITE_P(Clocks, WakeUpThreshold,
                         ::testing::Values(Threshold{"early_all", 0.02f, true, true},
                                           Threshold{"early_without_group_one", 0.02f, false, true},
                                           Threshold{"between_with_group_one", 0.05f, true, true},
                                           Threshold{"between_without_group_one", 0.05f, false, false},
                                           Threshold{"late", 0.09f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bed and clock are right for a reset, and only the flag is left unset. Speed 0 rules out the walk
// home as a cause of movement.
TEST_F(Chasers, NoResetWithoutTheWakeUpFlag) {
  sim.run(R"(
    teleport 100 0 100
    set Raycasthit.yatakyeri 2
    set Korku9/KorkuTakip3.speed 0
    set pos:Korku9 1 2 3
    set Raycasthit.timer 0
    frames 1 0.0625
    expect pos:Korku9 == 1 2 3
  )");
}

// The limit is inclusive: 4.79 keeps the flag and 4.8 clears it. The clock does not advance during
// the frames, so each is judged at the value set.
TEST_F(Chasers, TheIdleClockClearsTheWakeUpFlag) {
  sim.run(R"(
    set KorkuTakip.KorkuGit true
    set Raycasthit.timer 4.79
    frames 1 0.0625
    expect KorkuTakip.KorkuGit == true
    set Raycasthit.timer 4.8
    frames 1 0.0625
    expect KorkuTakip.KorkuGit == false
  )");
}

// Either condition alone holds the monster: first the flag, then the enabled `House/Character`
// with the flag cleared. It does not walk home either, as its position stays exactly at 25. Only
// with both off does it step toward the player, to 24.90625.
TEST_F(Chasers, TheWakeUpFlagHoldsTheChase) {
  sim.run(R"(
    set KorkuTakip.KorkuGit true
    set pos:Korku1 -9 4 25
    teleport -9 4 20
    frames 1 0.0625
    expect pos:Korku1 == -9 4 25
    set KorkuTakip.KorkuGit false
    set enabled:House/Character true
    frames 1 0.0625
    expect pos:Korku1 == -9 4 25
    set enabled:House/Character false
    frames 1 0.0625
    expect pos:Korku1 ~= -9 4 24.90625
  )");
}

}  // namespace

namespace {

// Only the hiding of group mates passes over an empty list entry; any other use of one ends the
// controller's step there, so that a frame on the group's floor neither meters nor captures.
TEST_F(Chasers, AnEmptyMonsterEntryIsSkippedOnlyByTheHiding) {
  auto& korku1 =
      *static_cast<dh::KorkuTakip*>(sim.runtime().findObject("Monsters/Group1/Korku1")->script(dh::KorkuTakip::type()));
  korku1.Korku[2] = nullptr;
  // On floor 1 the metering of Korku1's group does not run, so the step reaches the capture.
  // Hiding the mates then passes over the empty third entry and still hides Korku2 and lights the
  // lamp.
  sim.run("set Raycasthit.Kat 1\nset Korku1/KorkuTakip.speed 0\nteleport -9 4 29.5\n" + frames(1) + R"(
    expect Korku1/KorkuTakip.İnvoked == true
    expect active:Korku2 == false
    expect active:KorkuAydinlatma1 == true
  )");
  // Nobody has moved, so the distance still calls for a capture. On the group's own floor,
  // however, the step meets the empty entry while metering and ends before the capture, so the
  // cleared `İnvoked` stays false.
  sim.run("set Korku1/KorkuTakip.İnvoked false\nset Raycasthit.Kat -2\n" + frames(1) +
          "expect Korku1/KorkuTakip.İnvoked == false\n");
}

}  // namespace
