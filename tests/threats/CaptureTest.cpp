// The capture sequence a catching chaser schedules on itself: the approach that takes the controls
// away, the scare that rings, and the wake-up that puts part of the house back.
//
// Same fixture as the chasers' frame tests: the interaction controller's own frame is off, so the
// wake-up clock stays wherever a test or a wake-up puts it.
#include <gtest/gtest.h>

#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/chasers.json";
constexpr const char* kDt = "0.0625";

std::string frames(int n) { return "frames " + std::to_string(n) + " " + kDt + "\n"; }

class Capture : public ::testing::Test {
 protected:
  Capture() : sim(kScene) { sim.run("load\n" + frames(1)); }

  // One contact frame with Korku1 (frozen on its spot), then the player is far away again.
  void touchKorku1Once() {
    sim.run("set Korku1/KorkuTakip.speed 0\nteleport -9 4 29.5\n" + frames(1) + "teleport 100 0 100\n");
  }
  dh::SoundSource& sound(const std::string& path) { return *sim.runtime().findObject(path)->sound(); }

  dh::Sim sim;
};

TEST_F(Capture, TheApproachTakesEveryControlAwayAndEmptiesThePockets) {
  sim.run(R"(
    set Raycasthit.BelgeAdet 7
    set Raycasthit.ParaAdet 3
    set active:Canvas/Tanitim2 true
    set active:Canvas/Tanitim6 true
  )");
  touchKorku1Once();
  for (const char* hud :
       {"FenerAButton", "FenerKButton", "KovaIMG", "AnahtarImg", "SariButon", "KirmiziButon", "YesilButon", "sarigor",
        "kirmizigor", "yesilgor", "touchscreen", "BelgeSay", "ParaSay", "Otur", "Kalk", "ElFener", "PauseButton"})
    EXPECT_EQ(sim.get(std::string("active:Canvas/") + hud), "false") << hud;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sim.get("active:Canvas/Tanitim" + std::to_string(i)), "false") << i;
  sim.run(R"(
    expect Raycasthit.BelgeAdet == 0
    expect Raycasthit.ParaAdet == 0
    expect PlayerMovement.SpeedMove == 0
    expect enabled:script:KameraMove == false
    expect enabled:Canvas/Joy == false
    expect enabled:Canvas/Joy/Han == false
  )");
  auto* pm = sim.runtime().findObject("Body")->script(dh::PlayerMovement::type());
  EXPECT_EQ(static_cast<dh::PlayerMovement*>(pm)->joystickControl()->handleRange(), 0);
}

struct Ring {
  const char* name;
  bool ringingAlready;
};

class Scare : public Capture, public ::testing::WithParamInterface<Ring> {};

// A ring already sounding (the countdown's warning, say) keeps the scare silent altogether.
TEST_P(Scare, RingsAndScaresThreeTenthsAfterTheApproach) {
  const Ring r = GetParam();
  if (r.ringingAlready) sound("House/Sounds/Tinnitus").play();
  touchKorku1Once();
  sim.run(frames(3));
  EXPECT_EQ(sim.get("playing:House/Sounds/KorkUyu"), "false") << r.name << ": not before 0.3 s";
  sim.run(frames(2));
  EXPECT_EQ(sim.get("playing:House/Sounds/Tinnitus"), "true") << r.name;
  EXPECT_EQ(sim.get("playing:House/Sounds/KorkUyu"), r.ringingAlready ? "false" : "true") << r.name;
}

INSTANTIATE_TEST_SUITE_P(Rings, Scare, ::testing::Values(Ring{"silent", false}, Ring{"ringing", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Difficulty {
  const char* name;
  const char* stored;  // "" leaves the store empty
  const char* speed;
};

class WakeUpSpeed : public Capture, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(WakeUpSpeed, TheCatcherGetsTheDifficultysSpeedItsMatesKeepTheirs) {
  const Difficulty d = GetParam();
  if (*d.stored) sim.run(std::string("pref int Zorluk ") + d.stored + "\n");
  touchKorku1Once();
  sim.run(frames(18));
  EXPECT_EQ(sim.get("Korku1/KorkuTakip.speed"), "0") << d.name << ": frozen until 1.2 s";
  sim.run(frames(2));
  EXPECT_EQ(sim.get("Korku1/KorkuTakip.speed"), d.speed) << d.name;
  EXPECT_EQ(sim.get("Korku2/KorkuTakip.speed"), "1.5") << d.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, WakeUpSpeed,
                         ::testing::Values(Difficulty{"one", "1", "0.899999976"}, Difficulty{"three", "3", "1.5"},
                                           Difficulty{"four", "4", "1.79999995"}, Difficulty{"six", "6", "2.4000001"},
                                           Difficulty{"none", "", "0"}, Difficulty{"zero", "0", "0"},
                                           Difficulty{"seven", "7", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Capture, TheWakeUpPutsThePartOfTheHouseItOwnsBack) {
  sim.run(R"(
    set Raycasthit.timer 3
    set Raycasthit.kirmizibutonabasti true
    set Raycasthit.sayim2 12
    set Raycasthit.sarideger 40
    set Raycasthit.kirmizideger 40
    set Raycasthit.yesildeger 40
    set Raycasthit.kovakontrol true
    set Raycasthit.esitlendi true
    set Raycasthit.esitlendi6 true
    set Raycasthit.izin11 true
    set Raycasthit.izin3 true
    set Raycasthit.Saiksir[0] true
    set Raycasthit.Kiiksir[1] true
    set active:House/SariIksir2 false
    set active:House/Kova false
    set active:House/Kova4 true
    set active:House/isik2 false
    set active:House/YerFener3 false
    set enabled:script:KameraMove false
    set Korku1/KorkuTakip.İnvoked true
    call KorkuTakip.Uyan
    expect Raycasthit.timer == 0
    expect Raycasthit.kirmizibutonabasti == false
    expect Raycasthit.sayim2 == 0
    expect Raycasthit.sarideger == 0
    expect Raycasthit.kirmizideger == 0
    expect Raycasthit.yesildeger == 0
    expect Raycasthit.kovakontrol == false
    expect Raycasthit.esitlendi == false
    expect Raycasthit.esitlendi6 == false
    expect Raycasthit.izin1 == true
    expect Raycasthit.izin2 == false
    expect Raycasthit.izin3 == true
    expect active:House/Kova == true
    expect active:House/Kova4 == false
    expect active:House/Kova6 == true
    expect active:House/isik2 == true
    expect active:House/YerFener3 == true
    expect enabled:House/Kapak == false
    expect pos:House/Kapak == 6 3 6
    expect active:House/SariIksir1 == false
    expect active:House/SariIksir2 == true
    expect active:House/KirmiziIksir2 == false
    expect active:House/YesilIksir4 == true
    expect enabled:script:KameraMove == true
    expect KorkuTakip.KorkuGit == true
    expect enabled:House/Character == true
    expect playing:House/Sounds/UyanKork == true
    expect KorkuTakip.İnvoked == false
    expect PlayerMovement.SpeedMove == 0
  )");
}

struct FloorLights {
  int kat;
  const char* shown;  // one letter per entry of `Aydinlatma`
};

class WakeUpLights : public Capture, public ::testing::WithParamInterface<FloorLights> {};

// The light of the floor the player wakes on; floor 0 has none of the five.
TEST_P(WakeUpLights, ShowOnlyTheFloorsLight) {
  const FloorLights f = GetParam();
  sim.run("set active:House/Aydinlatma0 true\nset Raycasthit.Kat " + std::to_string(f.kat) +
          "\ncall KorkuTakip.Uyan\n");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(sim.get("active:House/Aydinlatma" + std::to_string(i)), f.shown[i] == 'x' ? "true" : "false")
        << "floor " << f.kat << " light " << i;
}

INSTANTIATE_TEST_SUITE_P(Floors, WakeUpLights,
                         ::testing::Values(FloorLights{-2, "x...."}, FloorLights{-1, ".x..."}, FloorLights{0, "....."},
                                           FloorLights{1, "..x.."}, FloorLights{2, "...x."}, FloorLights{3, "....x"}),
                         [](const auto& info) {
                           return "floor" + std::string(info.param.kat < 0 ? "_minus" : "") +
                                  std::to_string(std::abs(info.param.kat));
                         });

// Each contact frame schedules one more wake-up: they run in as many frames, from 1.2 s after the first.
TEST_F(Capture, EveryContactFrameSchedulesAWakeUp) {
  // Contact frames 1 to 10; the wake-up of frame n falls due 1.2 s (19.2 frames) later, in frame n + 20.
  sim.run("set Korku1/KorkuTakip.speed 0\nteleport -9 4 29.5\n" + frames(10) + "teleport 100 0 100\n");
  std::vector<int> woke;
  for (int frame = 11; frame <= 40; ++frame) {
    sim.run("set Raycasthit.sayim2 5\n" + frames(1));
    if (sim.get("Raycasthit.sayim2") == "0") woke.push_back(frame);
  }
  EXPECT_EQ(woke, (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
}

}  // namespace
