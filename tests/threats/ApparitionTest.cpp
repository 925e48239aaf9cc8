// The eleven apparitions: what sets each off (reach, floor, a taken item), what it does, and when its
// delayed operation makes it disappear; the sword that rides apparition 1; the short item lists.
//
// The apparitions stand on the z axis 40 m apart (kabus n at z = 40 (n - 1)); the interaction
// controller's frame is off, so the floor is whatever a test sets.
#include <gtest/gtest.h>

#include "game/Scripts/Diger/Kabuslar.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/kabuslar.json";
// Binary-exact frame time: a delay of dt × N falls due N frames later.
constexpr const char* kDt = "0.0625";

std::string frames(int n) { return "frames " + std::to_string(n) + " " + kDt + "\n"; }
std::string num(float v) { return std::to_string(v); }

class Apparitions : public ::testing::Test {
 protected:
  Apparitions() : sim(kScene) { sim.run("load\n" + frames(1)); }
  // The body `d` metres beside apparition n, on its own level.
  std::string beside(int n, float d) { return "set pos:Body " + num(d) + " 1 " + num(40.0f * (n - 1)) + "\n"; }
  template <class T>
  T& controller() {
    return *static_cast<T*>(sim.runtime().findObject("Controllers")->script(T::type()));
  }
  dh::Kabuslar& kabuslar() { return controller<dh::Kabuslar>(); }

  dh::Sim sim;
};

struct Near {
  int number;
  int floor;
  float reach;
  const char* sound;
  std::vector<const char*> animated;  // objects whose controllers it enables
  int factor;                         // its disappearance comes this many frames later
};

class NearApparition : public Apparitions, public ::testing::WithParamInterface<Near> {};

// Strictly within reach on its floor; gone `factor` frames after the first frame in reach, though the
// player stays and every frame in reach schedules the disappearance again.
TEST_P(NearApparition, GoesOffWithinReachOnItsFloorAndGoesAwayAfterItsFrames) {
  const Near a = GetParam();
  const std::string self = "Apparitions/kabus" + std::to_string(a.number);
  sim.run("set Raycasthit.Kat " + std::to_string(a.floor == 3 ? 2 : a.floor + 1) + "\n" + beside(a.number, 1) +
          frames(1));
  EXPECT_EQ(sim.get(std::string("playing:Sounds/") + a.sound), "false") << a.number << ": another floor";
  sim.run("set Raycasthit.Kat " + std::to_string(a.floor) + "\n" + beside(a.number, a.reach) + frames(1));
  EXPECT_EQ(sim.get(std::string("playing:Sounds/") + a.sound), "false") << a.number << ": exactly at reach";
  sim.run(beside(a.number, a.reach - 0.01f) + frames(1));
  EXPECT_EQ(sim.get(std::string("playing:Sounds/") + a.sound), "true") << a.number;
  for (const char* o : a.animated) EXPECT_EQ(sim.get(std::string("enabled:") + o), "true") << a.number << " " << o;
  sim.run(frames(a.factor - 2));
  EXPECT_EQ(sim.get("active:" + self), "true") << a.number << ": still there";
  sim.run(frames(2));
  EXPECT_EQ(sim.get("active:" + self), "false") << a.number << ": gone";
}

INSTANTIATE_TEST_SUITE_P(Rows, NearApparition,
                         ::testing::Values(Near{1, -2, 4.5f, "RuhY", {"Apparitions/kabus1", "Chair2"}, 615},
                                           Near{2, -2, 5.4f, "Infinita", {"Apparitions/kabus2"}, 450},
                                           Near{3, -1, 9, "Ghost", {"Apparitions/kabus3"}, 750},
                                           Near{5, -1, 4.5f, "RuhOl", {"Apparitions/kabus5"}, 450},
                                           Near{10, 2, 3, "DGhost", {"Apparitions/kabus10", "Chair"}, 150}),
                         [](const auto& info) { return "kabus" + std::to_string(info.param.number); });

// The sword's gravity is apparition 1's state: off while the two rise together, on again when it ends.
TEST_F(Apparitions, TheSwordRisesWithTheFirstAndFallsWhenItEnds) {
  const float swordY = std::stof(sim.get("pos:Kilic").substr(sim.get("pos:Kilic").find(' ') + 1));
  sim.run("set Raycasthit.Kat -2\n" + beside(1, 4.49f) + frames(1) + "set pos:Body 0 1 -100\n" + frames(16));
  EXPECT_FALSE(kabuslar().kilicrb->useGravity());
  // 16 frames after the first (which rises too) at 0.5 m/s: 17 × 0.03125 m.
  sim.run("expect pos:Apparitions/kabus1 ~= 0 1.53125 0\n");
  EXPECT_NEAR(std::stof(sim.get("pos:Kilic").substr(sim.get("pos:Kilic").find(' ') + 1)), swordY + 0.53125f, 0.01f);
  sim.run(frames(600));
  EXPECT_TRUE(kabuslar().kilicrb->useGravity());
  sim.run("expect active:Apparitions/kabus1 == false\nexpect enabled:Chair2 == false\n");
  // Walking back in does nothing: it went off once.
  sim.run(beside(1, 1) + frames(1) + "expect active:Apparitions/kabus1 == false\n");
  EXPECT_TRUE(kabuslar().kilicrb->useGravity());
}

TEST_F(Apparitions, TakingTheSixthDocumentShowsTheFourthOnAnyFloor) {
  sim.run(R"(
    set Raycasthit.Kat 3
    set active:Belge6 false
    frames 1 0.0625
    expect active:Apparitions/kabus4 == true
    expect playing:Sounds/Pat == true
    expect enabled:Apparitions/kabus4 == true
  )");
}

TEST_F(Apparitions, TheNinthDocumentWakesTheWhisperOnlyOnItsFloor) {
  sim.run("set active:Belge9 false\nset Raycasthit.Kat -2\n" + frames(1) +
          "expect playing:Sounds/Fisilti == false\nset Raycasthit.Kat -1\n" + frames(1) +
          "expect playing:Sounds/Fisilti == true\nexpect enabled:Apparitions/kabus6 == true\n" + frames(869) +
          "expect active:Apparitions/kabus6 == true\n" + frames(1) + "expect active:Apparitions/kabus6 == false\n");
}

// Seven gives way to eight near it, eight to nine when document 15 is gone, nine goes with money bag 4;
// items taken elsewhere count once the player is on floor 1.
TEST_F(Apparitions, SevenEightAndNineReplaceEachOtherOnFloorOne) {
  sim.run("set Raycasthit.Kat -1\nset active:Para4 false\n" + beside(7, 7.4f) + frames(1) +
          "expect active:Apparitions/kabus7 == true\nset Raycasthit.Kat 1\n" + frames(1) + R"(
    expect active:Apparitions/kabus7 == false
    expect active:Apparitions/kabus8 == true
    expect playing:Sounds/Gum1 == true
    set active:Belge15 false
    frames 1 0.0625
    expect active:Apparitions/kabus8 == false
    expect playing:Sounds/Gum2 == true
  )");
  // Nine is shown and, its money bag long gone, hidden again in that same frame.
  sim.run("expect active:Apparitions/kabus9 == false\nexpect playing:Sounds/Gum3 == true\n");
}

TEST_F(Apparitions, TheRockingChairStopsNineSecondsAfterTheTenthGoes) {
  sim.run("set Raycasthit.Kat 2\n" + beside(10, 2) + frames(1) + "set pos:Body 0 1 -100\n" + frames(150) +
          "expect active:Apparitions/kabus10 == false\nexpect enabled:Chair == true\n" + frames(143) +
          "expect enabled:Chair == true\n" + frames(2) + "expect enabled:Chair == false\n");
}

struct Eleventh {
  const char* name;
  bool sounding;
};

class EleventhApparition : public Apparitions, public ::testing::WithParamInterface<Eleventh> {};

// Its sound is restarted only when it already sounds; a silent one stays silent.
TEST_P(EleventhApparition, ShowsOnceOnFloorThreeWhenTheFirstMoneyBagIsTaken) {
  const Eleventh e = GetParam();
  dh::SoundSource& urper = *sim.runtime().findObject("Sounds/Urper")->sound();
  if (e.sounding) {
    urper.play();
    sim.run(frames(8));
  }
  sim.run("set active:Para1 false\nset Raycasthit.Kat 2\n" + frames(1) +
          "expect active:Apparitions/kabus11 == false\n");
  sim.run("set Raycasthit.Kat 3\n" + frames(1) +
          "expect active:Apparitions/kabus11 == true\nexpect Kabuslar.a == true\n");
  EXPECT_EQ(urper.isPlaying(), e.sounding) << e.name;
  if (e.sounding) {
    EXPECT_LT(urper.playbackTime(), 0.1f) << "restarted";
  }
  sim.run(frames(499) + "expect active:Apparitions/kabus11 == true\n" + frames(1) +
          "expect active:Apparitions/kabus11 == false\n" + frames(3) + "expect active:Apparitions/kabus11 == false\n");
}

INSTANTIATE_TEST_SUITE_P(Urper, EleventhApparition,
                         ::testing::Values(Eleventh{"silent", false}, Eleventh{"sounding", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A document list too short for row 8 ends the frame step there: rows before it still act, later ones
// (the tenth apparition) do not.
TEST_F(Apparitions, AShortDocumentListEndsTheFrameAtTheFirstRowThatReadsPastIt) {
  controller<dh::Raycasthit>().Belgeler.resize(10);
  sim.run("set Raycasthit.Kat 2\nset active:Belge6 false\n" + beside(10, 1) + frames(2) + R"(
    expect active:Apparitions/kabus4 == true
    expect playing:Sounds/DGhost == false
    expect active:Apparitions/kabus10 == true
  )");
}

}  // namespace
