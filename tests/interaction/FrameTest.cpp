// The interaction controller's frame: the floor from the body's height, and the wake-up clock through
// idle, the fear phase and the eleven end steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

struct Height {
  const char* y;
  int kat;  // 9: the floor of the last frame is kept (the stairs between the bands)
};

TEST(Floor, TheFirstBandThatHoldsSetsTheFloorAndTheStairsKeepIt) {
  const std::vector<Height> heights = {
      {"-3", -2},   {"3.0", -2},  {"4.49", -2}, {"4.5", 9},  {"5.0", 9},   {"6.3", 9},   {"6.31", -1},
      {"8.09", -1}, {"8.1", 9},   {"10.6", 0},  {"13.5", 9}, {"15.01", 1}, {"17.99", 1}, {"18", 9},
      {"18.01", 2}, {"20.09", 2}, {"20.1", 9},  {"23.4", 9}, {"23.41", 3}, {"40", 3},
  };
  InteractionSim sim;
  for (const Height& h : heights) {
    SCOPED_TRACE(h.y);
    sim.run(std::string("set Raycasthit.Kat 9\nset pos:Body 0 ") + h.y +
            " 0\nframes 1\nexpect Raycasthit.Kat == " + std::to_string(h.kat));
  }
}

// Everything the wake-up end changes, set the other way first.
const char* const kBeforeWakeUp =
    "set active:Otur false\nset active:Kalk true\nset active:FenerLambasi false\nset Raycasthit.Acil 1\n"
    "set PlayerMovement.SpeedMove 7\nset Raycasthit.BelgeActive[4] false\nset Raycasthit.ParaActive[0] false\n"
    "set active:Belge4 false\nset active:Belge5 false\nset active:ParaCantasi1 false\nset active:ParaCantasi2 false\n"
    "set KorkuTakip2.Korku2[4] null";

const char* const kAfterWakeUp =
    "expect Raycasthit.timer == 4.8\nexpect active:Hint3 == true\nexpect active:Key2 == true\n"
    "expect active:Key1 == false\nexpect active:Belge4 == true\nexpect active:Belge5 == false\n"
    "expect active:ParaCantasi1 == false\nexpect active:ParaCantasi2 == true\nexpect active:KorkuIsik1 == false\n"
    "expect active:KorkuIsik3 == false\nexpect Raycasthit.Acil == 0\nexpect active:FenerLambasi == true\n"
    "expect active:PauseButton == true\nexpect PlayerMovement.SpeedMove == 3\nexpect pitch:FootStep == 1\n"
    "expect flag:CameraRig/Kork == false\nexpect enabled:CameraRig == false\nexpect active:TouchField == true\n"
    "expect active:Joystick == true\nexpect active:DeadTime == true\nexpect active:Missions == true\n"
    "expect enabled:Joy == true\nexpect enabled:Han == true\nexpect active:Otur == true\nexpect active:Kalk == false\n"
    "expect enabled:Character == false\nexpect active:Monster1_2 == true\nexpect active:Monster2_3 == true\n"
    "expect active:Monster2_4 == false\nexpect active:Monster3_0 == true\nexpect active:Monster6_3 == true";

TEST(WakeUp, TheFearPhaseRunsFor4_65SecondsThenTheEndStepsRunOnce) {
  InteractionSim sim(kBeforeWakeUp);
  sim.run("set Raycasthit.timer 0\nframes 18 0.25");  // 4.5 s: still afraid
  sim.run(
      "expect flag:CameraRig/Kork == true\nexpect Raycasthit.timer == 4.5\nexpect active:Joystick == false\n"
      "expect active:Otur == false\nexpect Raycasthit.Acil == 1\nexpect active:Hint7 == true");
  sim.run("frames 1 0.25");  // 4.75: past the fear, the end runs in the same frame
  sim.run(kAfterWakeUp);
  EXPECT_EQ(sim.runtime().findObject("Joystick")->joystick()->handleRange(), 1);
  // Idle again: a later frame changes nothing of it.
  sim.run("set active:Otur false\nframes 3 0.25\nexpect active:Otur == false\nexpect Raycasthit.timer == 4.8");
}

TEST(WakeUp, TheEndRunsWhenTheClockLandsExactlyOnItsIdleValue) {
  InteractionSim sim(kBeforeWakeUp);
  sim.run("set Raycasthit.timer 0\nframes 1 4.8");  // 0 + 4.8 is the idle value itself
  sim.run(kAfterWakeUp);
}

TEST(WakeUp, IdleAtStartUpAndTheKeyStaysAwayWhenTheCheckpointHoldsIt) {
  InteractionSim sim("set Raycasthit.Anahtarkayit true\nset Raycasthit.BirAltı 5");
  sim.run(
      "frames 5\nexpect Raycasthit.timer == 4.8\nexpect flag:CameraRig/Kork == false\nexpect active:Hint7 == false");
  sim.run("set Raycasthit.timer 0\nframes 1 5\nexpect active:Key5 == false\nexpect Raycasthit.timer == 4.8");
}

struct HintRule {
  const char* what;
  const char* setup;
  float frameTime;  // 0.1: a fear-phase frame; 5: a frame that ends the wake-up
  const char* expect;
};

TEST(WakeUp, HintPanels3And7FollowTheirRules) {
  const std::vector<HintRule> rules = {
      {"panel 7 while no panel and no menu touch object is shown", "", 0.1f, "expect active:Hint7 == true"},
      {"panel 7 waits for panel 1", "set active:Hint1 true", 0.1f, "expect active:Hint7 == false"},
      {"panel 7 ignores panel 6", "set active:Hint6 true", 0.1f, "expect active:Hint7 == true"},
      {"panel 7 waits for the menu's touch object", "set active:TouchMenu true", 0.1f, "expect active:Hint7 == false"},
      {"panel 3 on the first wake-up of a game", "set Raycasthit.DeadTimer 5.09", 5, "expect active:Hint3 == true"},
      {"no panel 3 on a later wake-up", "set Raycasthit.DeadTimer 5.1", 5, "expect active:Hint3 == false"},
  };
  for (const HintRule& r : rules) {
    SCOPED_TRACE(r.what);
    InteractionSim sim(r.setup);
    sim.run("set Raycasthit.timer 0\nframes 1 " + std::to_string(r.frameTime));
    sim.run(r.expect);
  }
}

struct Mission {
  const char* setup;
  const char* documents;  // the label's text after a frame ("" = not refreshed)
  const char* money;
};

TEST(Missions, TheStoredDifficultysTargetsShowOnlyWhileAGameRuns) {
  const std::vector<Mission> missions = {
      {"set active:Isim false\npref int Zorluk 1", "12", "3"},
      {"set active:Isim false\npref int Zorluk 3", "18", "5"},
      {"set active:Isim false\npref int Zorluk 5", "25", "8"},
      {"set active:Isim false\npref int Zorluk 6", "30", "10"},
      {"set active:Isim false\npref int Zorluk 7", "", ""},
      {"set active:Isim false\npref int Zorluk 0", "", ""},
      {"pref int Zorluk 6", "", ""},  // the title is shown: no game runs
  };
  for (const Mission& m : missions) {
    SCOPED_TRACE(m.setup);
    InteractionSim sim(m.setup);
    sim.run("frames 1");
    EXPECT_EQ(sim.get("text:MissionBelge"), m.documents);
    EXPECT_EQ(sim.get("text:Missionpara"), m.money);
  }
}

// A missing reference ends the frame where it is used: the sections before it are done, the later
// ones wait for a frame that gets past it.
TEST(Frame, AMissingReferenceEndsTheFrameAtItsPointOfUse) {
  InteractionSim sim("set Raycasthit.TopPara null\nset Raycasthit.BelgeAdet 3\nset pos:Body 0 11 0");
  ASSERT_TRUE(sim.look("EvAnahtari", "1.0"));
  sim.run("expect Raycasthit.Kat == 0\nexpect text:TopBelge == 3\nexpect Raycasthit.anahtarcontrol == false");
  sim.run("set Raycasthit.TopPara TopPara");
  ASSERT_TRUE(sim.look("EvAnahtari", "1.0"));
  sim.run("expect Raycasthit.anahtarcontrol == true\nexpect text:TopPara == 0");
}

TEST(WakeUp, TheViewRayRunsDuringTheFearPhase) {
  InteractionSim sim("set Raycasthit.timer 0");
  ASSERT_TRUE(sim.look("EvAnahtari", "1.0"));
  sim.run("expect Raycasthit.anahtarcontrol == true\nexpect active:Hand == true\nexpect active:Joystick == false");
}

}  // namespace
}  // namespace dh::test
