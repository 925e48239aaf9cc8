// The house's stick at the lowest opacity the options offer, drawn over a black view (the house with no
// light): its ring and its handle still stand plainly out from the dark around them.
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/Object.h"
#include "engine/runtime/UiScene.h"
#include "tests/support/Sim.h"

namespace dh::testing {
namespace {

class StickInTheDark : public OffscreenTest {};

TEST_F(StickInTheDark, RingAndHandleStandOutAtTheLowestOpacity) {
  // An eighth of full brightness above the dark around: plain to see on a black screen.
  constexpr float kStandsOut = 32;
  constexpr int kW = 1280, kH = 720;
  Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("pref int Giris 1\nload\npress Menu/Play\npress Menu/Next\npress Menu/Story/Start\nframes 330"));
  sim.runtime().findObject("Menu/Settings/Controls/Opacity")->slider()->setValue(-1e9f);  // its lowest
  sim.runtime().setScreenSize({kW, kH});
  ASSERT_TRUE(sim.run("frames 1"));
  ASSERT_LT(std::stof(sim.get("pref:StickOpacity")), 0.5f) << "the lowest is well below the scene's own";

  const PixelImage image = render(darkFrame(), kW, kH, &sim.ui().system().buildDrawList({kW, kH}));
  const ui::Rect stick = static_cast<ui::Node*>(sim.runtime().findObject("HUD/Stick")->uiNode)->rect().onScreen();
  const Vec2 c = stick.center();
  const float r = stick.size().x / 2;
  // Image rows count from the top; UI pixels from the bottom.
  const auto at = [&](Vec2 p) { return meanBrightness(image, int(p.x), kH - 1 - int(p.y), 2); };
  const float dark = at(c + Vec2(0, 1.4f * r));
  EXPECT_LT(dark, 8) << "the view around is dark";
  EXPECT_GT(at(c) - dark, kStandsOut) << "the handle";
  EXPECT_GT(at(c + Vec2(0.9f * r, 0)) - dark, kStandsOut) << "the ring";
  EXPECT_GT(at(c - Vec2(0.9f * r, 0)) - dark, kStandsOut) << "the ring";
}

}  // namespace
}  // namespace dh::testing
