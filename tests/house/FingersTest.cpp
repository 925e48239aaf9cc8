// Three fingers on the phone's HUD at once, named as a browser names them (large, arbitrary numbers) and
// renumbered as a phone would: the thumb on the stick and the looking finger each keep their own widget
// while a third taps the hand button, and again where the hand has gone (the look field under it).
#include <gtest/gtest.h>

#include <string>

#include "engine/play/InputRouter.h"
#include "engine/runtime/UiScene.h"
#include "engine/window/InputQueue.h"
#include "engine/window/TouchIds.h"
#include "tests/support/Sim.h"

namespace dh {
namespace {

class Fingers : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.runtime().setScreenSize({844, 390});
    ASSERT_TRUE(
        sim.run("pref int Giris 1\nload\npress Menu/Play\npress Menu/Next\npress Menu/Story/Start\n"
                "frames 330\nray Raycasthit.Kova 1\nframes 2\nexpect active:HUD/Hand == true"));
  }
  Vec2 centre(const std::string& path) { return *sim.ui().rectCentre(*sim.runtime().findObject(path)); }
  void down(long finger, Vec2 at) { queue.pointerDown(ids.down(finger), at); }
  void move(long finger, Vec2 at) { queue.pointerMove(*ids.find(finger), at); }
  void up(long finger, Vec2 at) { queue.pointerUp(*ids.up(finger), at); }
  // The page's frame: the input since the last one, then the game's step.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      router.route(queue.drain(), queue.keyAxes());
      ASSERT_TRUE(sim.run("frames 1 0.02"));
    }
  }
  Vec2 stick() {
    const Joystick& j = *sim.runtime().findObject("HUD/Stick")->joystick();
    return {j.horizontal(), j.vertical()};
  }
  std::string body() { return sim.get("pos:tag:Karakter"); }

  Sim sim{DH_SOURCE_DIR "/scenes/house.json"};
  TouchIds ids;
  InputQueue queue;
  InputRouter router{sim.ui(), simGame().keys};
};

TEST_F(Fingers, AThirdFingersTapsLeaveTheStickAndTheLookWithTheirOwnFingers) {
  constexpr long kThumb = 17, kLook = 42, kTap = 99;
  const Vec2 thumb = centre("HUD/Stick"), look = centre("HUD/TouchField"), hand = centre("HUD/Hand");
  ASSERT_EQ(sim.ui().system().receiverAt(look), sim.runtime().findObject("HUD/TouchField")->uiNode);
  down(kThumb, thumb);
  move(kThumb, thumb + Vec2(0, 30));
  down(kLook, look);
  frames(2);
  const Vec2 pushed = stick();
  ASSERT_GT(pushed.y, 0.2f);

  // The tap takes the bucket under the crosshair; the thumb still pushes the stick.
  down(kTap, hand);
  frames(1);
  up(kTap, hand);
  frames(2);
  EXPECT_EQ(sim.get("active:HUD/BucketIcon"), "true") << "the hand took the bucket";
  EXPECT_EQ(stick(), pushed);
  ASSERT_TRUE(sim.run("ray none"));  // the crosshair on nothing now: the hand goes
  frames(1);
  ASSERT_EQ(sim.get("active:HUD/Hand"), "false");

  // Tapped again where the hand was: the look field under it. The looking finger still looks.
  down(kTap, hand);
  frames(1);
  up(kTap, hand);
  move(kLook, look + Vec2(12, 0));
  frames(1);
  EXPECT_EQ(sim.get("FixedTouchField.TouchDish"), "12 0");
  EXPECT_EQ(stick(), pushed);

  // The thumb lifts: the stick is let go and the body stands still.
  up(kThumb, thumb + Vec2(0, 30));
  frames(3);
  EXPECT_EQ(stick(), Vec2(0, 0));
  const std::string stopped = body();
  frames(10);
  EXPECT_EQ(body(), stopped);
  EXPECT_TRUE(ids.find(kLook).has_value());
  EXPECT_EQ(sim.get("FixedTouchField.Pressed"), "true");
}

}  // namespace
}  // namespace dh
