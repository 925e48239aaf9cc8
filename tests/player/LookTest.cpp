// Looking by touch: the drag's share of the screen times sensitivity, at any frame rate, the pitch clamp, the stored
// sensitivity, the pressing finger followed by its id, and the freeze during a wake-up.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/runtime/UiScene.h"
#include "game/Scripts/KarakterHareketleri/FixedTouchField.h"
#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/player-control.json";

struct Drag {
  const char* name;
  float dx, dy, dt, sensitivity;
  float pitch, yaw;  // XRotation and the body's yaw after one frame
  float screenHeight = 1080;
};

class Look : public ::testing::TestWithParam<Drag> {};

TEST_P(Look, TurnsByTheSwipesShareOfTheScreenTimesSensitivity) {
  const Drag d = GetParam();
  dh::Sim sim(kScene);
  sim.run("pref float Hassasiyet " + std::to_string(d.sensitivity) + "\nload");
  sim.runtime().setScreenSize({d.screenHeight * 16 / 9, d.screenHeight});
  sim.run("frames 1 0.02\ndrag " + std::to_string(d.dx) + " " + std::to_string(d.dy) + "\nframes 1 " +
          std::to_string(d.dt));
  EXPECT_NEAR(std::stof(sim.get("KameraMove.XRotation")), d.pitch, 1e-3f) << d.name;
  float ex, ey, ez;
  ASSERT_EQ(std::sscanf(sim.get("rot:Body").c_str(), "%f %f %f", &ex, &ey, &ez), 3);
  const float yaw = std::fmod(d.yaw + 360.0f, 360.0f);
  EXPECT_NEAR(std::fmod(ey - yaw + 540.0f, 360.0f) - 180.0f, 0, 1e-2f) << d.name;
}

INSTANTIATE_TEST_SUITE_P(Drags, Look,
                         ::testing::Values(Drag{"up_100px_looks_up_9", 0, 100, 0.02f, 4.5f, -9, 0},
                                           Drag{"down_50px", 0, -50, 0.02f, 4.5f, 4.5f, 0},
                                           Drag{"right_100px_turns_right", 100, 0, 0.02f, 4.5f, 0, 9},
                                           Drag{"left_at_double_sensitivity", -100, 0, 0.02f, 9, 0, -18},
                                           Drag{"at_100_fps_the_same", 0, 100, 0.01f, 4.5f, -9, 0},
                                           Drag{"at_30_fps_the_same", 100, 0, 1 / 30.0f, 4.5f, 0, 9},
                                           Drag{"half_as_tall_screen_same_share", 0, 50, 0.02f, 4.5f, -9, 0, 540},
                                           Drag{"phone_screen_390_lines", 39, 0, 1 / 120.0f, 4.5f, 0, 9.72f, 390},
                                           Drag{"far_up_clamps_at_75", 0, 100000, 0.02f, 4.5f, -75, 0},
                                           Drag{"far_down_clamps_at_75", 0, -100000, 0.02f, 4.5f, 75, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Look, TheCameraPitchesAndTheBodyYaws) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    drag 50 100
    frames 1 0.02
    expect rot:Body/Rig/Camera ~= 351 4.5 0
    expect KameraMove.XMove ~= 4.5
    expect KameraMove.YMove ~= 9
  )");
}

TEST(Look, InvertedLookIsStoredAndTurnsTheOtherWay) {
  dh::Sim sim(kScene);
  sim.run(R"(
    pref clear
    load
    expect KameraMove.InvertLook == false
    press Canvas/Invert
    expect pref:InvertLook == 1
    expect active:Canvas/Invert/Mark == true
    load
    expect KameraMove.InvertLook == true
    drag 0 100
    frames 1 0.02
    expect KameraMove.XRotation ~= 9
  )");
  EXPECT_TRUE(sim.runtime().findObject("Canvas/Invert")->toggle()->isOn()) << "the next start shows the choice";
}

TEST(Look, StandsStillWhileTheGameIsPaused) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    set timescale 0
    drag 300 300
    frames 5 0.02
    expect KameraMove.XRotation == 0
    expect rot:Body ~= 0 0 0
  )");
}

TEST(Look, PitchStaysWithinSeventyFiveDegreesOverManyFrames) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    drag 0 -400
    frames 60 0.02
    expect KameraMove.XRotation == 75
    drag 0 0
    drag 0 400
    frames 120 0.02
    expect KameraMove.XRotation == -75
  )");
}

TEST(Sensitivity, StartsAtTheDefaultAndStoresOnlyWhenMoved) {
  dh::Sim sim(kScene);
  sim.run(R"(
    pref clear
    load
    expect KameraMove.Sensitivy == 4.5
  )");
  auto& rt = sim.runtime();
  EXPECT_FALSE(rt.prefs().hasKey("Hassasiyet")) << "starting up stores nothing";
  auto* slider = rt.findObject("Canvas/Sensitivity")->slider();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 4.5f);
  slider->setValue(7.25f);
  sim.run(R"(
    expect KameraMove.Sensitivy == 7.25
    expect pref:Hassasiyet == 7.25
    load
    expect KameraMove.Sensitivy == 7.25
  )");
  EXPECT_FLOAT_EQ(rt.findObject("Canvas/Sensitivity")->slider()->value(), 7.25f) << "the next start begins there";
}

TEST(Sensitivity, AStoredValueTheSliderCannotShowGivesTheDefault) {
  for (const char* stored : {"0.1", "50", "999999"}) {  // the slider runs 0.5..10
    dh::Sim sim(kScene);
    sim.run(std::string("pref float Hassasiyet ") + stored + "\nload\nexpect KameraMove.Sensitivy == 4.5");
    EXPECT_FLOAT_EQ(sim.runtime().findObject("Canvas/Sensitivity")->slider()->value(), 4.5f) << stored;
  }
}

TEST(TouchField, FollowsTheFingerThatPressedItByItsIdWhateverLiftsBefore) {
  dh::Sim sim(kScene);
  sim.run("load\nframes 1 0.02");
  auto& rt = sim.runtime();
  dh::UiScene& ui = sim.ui();
  const dh::Vec2 c = *ui.rectCentre(*rt.findObject("Canvas/TouchField"));
  auto dish = [&] { return sim.get("FixedTouchField.TouchDish"); };
  auto text = [](dh::Vec2 v) { return dh::floatText(v.x) + " " + dh::floatText(v.y); };

  // Finger 1 presses the field; finger 0, elsewhere (the stick's thumb), lifts: finger 1 is now the only
  // touch, and the field still reads finger 1, not the mouse nor whatever touch comes first.
  ui.pointerMove(-1, c + dh::Vec2(-300, 200));
  ui.pointerDown(0, {10, 10});
  ui.pointerDown(1, c);
  ui.pointerUp(0, {10, 10});
  sim.run("frames 1 0.02");
  EXPECT_EQ(dish(), text({0, 0})) << "finger 1 has not moved";
  ui.pointerMove(1, c + dh::Vec2(40, -20));
  sim.run("frames 1 0.02");
  EXPECT_EQ(dish(), text({40, -20}));

  // A new press on the field takes its finger's id, though finger 1 is still down and first in the list.
  ui.pointerDown(0, c + dh::Vec2(-100, -50));
  sim.run("frames 1 0.02");
  EXPECT_EQ(sim.get("FixedTouchField.PointerId"), "0");
  ui.pointerMove(0, c + dh::Vec2(-90, -50));
  sim.run("frames 1 0.02");
  EXPECT_EQ(dish(), text({10, 0})) << "finger 0, not finger 1 which is first in the list";

  // A release keeps the last delta until the next frame, which clears it. (Finger 0 lifting alone would
  // hand the field back to finger 1, still on it: see TouchFieldFingers.)
  ui.pointerUp(0, c + dh::Vec2(-90, -50));
  ui.pointerUp(1, c + dh::Vec2(40, -20));
  EXPECT_EQ(dish(), text({10, 0}));
  sim.run(R"(
    expect FixedTouchField.PointerId == -1
    frames 1 0.02
    expect FixedTouchField.TouchDish == 0 0
  )");
}

// Several fingers on the field at once: the latest to press drives it; one lifting hands it back to the
// latest still down, from where that finger is now (no jump), and none lifting but the driver changes it.
struct FieldFingers {
  const char* name;
  std::vector<std::pair<int, bool>> steps;  // a finger going down (true) or up (false), at its own place
  int driver;                               // the finger that drives after them; -1 for none
};

class TouchFieldFingers : public ::testing::TestWithParam<FieldFingers> {};

TEST_P(TouchFieldFingers, TheLatestFingerStillDownDrives) {
  const FieldFingers f = GetParam();
  dh::Sim sim(kScene);
  sim.run("load\nframes 1 0.02");
  dh::UiScene& ui = sim.ui();
  const dh::Vec2 c = *ui.rectCentre(*sim.runtime().findObject("Canvas/TouchField"));
  auto place = [&](int finger) { return c + dh::Vec2(50.0f * finger, -20.0f * finger); };
  auto text = [](dh::Vec2 v) { return dh::floatText(v.x) + " " + dh::floatText(v.y); };
  std::set<int> down;
  for (const auto& [finger, press] : f.steps) {
    if (press) ui.pointerDown(finger, place(finger));
    else ui.pointerUp(finger, place(finger));
    if (press) down.insert(finger);
    else down.erase(finger);
  }
  sim.run("frames 1 0.02");
  EXPECT_EQ(sim.get("FixedTouchField.TouchDish"), text({0, 0})) << f.name << ": no finger has moved";
  EXPECT_EQ(sim.get("FixedTouchField.PointerId"), std::to_string(f.driver)) << f.name;
  EXPECT_EQ(sim.get("FixedTouchField.Pressed"), f.driver >= 0 ? "true" : "false") << f.name;
  for (int finger : down) ui.pointerMove(finger, place(finger) + dh::Vec2(3.0f + finger, 1.0f + finger));
  sim.run("frames 1 0.02");
  const dh::Vec2 moved = f.driver >= 0 ? dh::Vec2(3.0f + f.driver, 1.0f + f.driver) : dh::Vec2(0, 0);
  EXPECT_EQ(sim.get("FixedTouchField.TouchDish"), text(moved)) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TouchFieldFingers,
    ::testing::Values(
        FieldFingers{"a_second_fingers_tap_hands_back_to_the_first", {{1, true}, {2, true}, {2, false}}, 1},
        FieldFingers{"the_first_lifting_leaves_the_second", {{1, true}, {2, true}, {1, false}}, 2},
        FieldFingers{"of_three_the_middle_lifts", {{0, true}, {1, true}, {2, true}, {1, false}}, 2},
        FieldFingers{"of_three_the_last_lifts", {{0, true}, {1, true}, {2, true}, {2, false}}, 1},
        FieldFingers{"all_lifted", {{1, true}, {2, true}, {1, false}, {2, false}}, -1},
        FieldFingers{"lifted_and_pressed_again", {{1, true}, {2, true}, {1, false}, {1, true}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchField, FreezesWhileTheWakeUpRuns) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    drag 40 0
    frames 2 0.02
    expect FixedTouchField.TouchDish == 40 0
    set KorkuTakip.KorkuGit true
    frames 3 0.02
    expect FixedTouchField.TouchDish == 0 0
    expect FixedTouchField.Pressed == false
    expect FixedTouchField.PointerId == -1
    expect KameraMove.LockAxis == 0 0
    set KorkuTakip.KorkuGit false
    frames 2 0.02
    expect FixedTouchField.TouchDish == 0 0
  )");
}

TEST(TouchField, HidingTheFieldResetsIt) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    drag 40 10
    frames 2 0.02
    expect FixedTouchField.Pressed == true
    set active:Canvas/TouchField false
    frames 1 0.02
    expect FixedTouchField.Pressed == false
    expect FixedTouchField.TouchDish == 0 0
    expect FixedTouchField.PointerOld == 0 0
  )");
}

}  // namespace
