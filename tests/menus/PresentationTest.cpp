// The door creak, the typewriter boxes, the scrolling story and the menu figure's idle cycle.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/ui/NodeLabel.h"
#include "game/Scripts/Diger/TextScript.h"
#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

// ---- door creak ---------------------------------------------------------------------------------

class Door {
 public:
  explicit Door(MenuSim& sim) : sim_(sim), door_(*sim.runtime().findObject("Door")) {}
  // Frames of 1/60 s, the door turned by `degrees` about its hinge before each.
  void turn(float degrees, int frames) {
    for (int i = 0; i < frames; ++i) {
      yaw_ += degrees;
      door_.setRotation(eulerToQuat({0, yaw_, 0}));
      ASSERT_TRUE(sim_.run("frames 1"));
    }
  }
  bool creaks() { return sim_.sound("doorSound").isPlaying(); }
  bool spring() { return door_.hinge()->useSpring(); }

 private:
  MenuSim& sim_;
  Object& door_;
  float yaw_ = 0;
};

TEST(DoorCreak, SoundsWhileTurningAndStopsHalfASecondAfter) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  Door door(sim);
  door.turn(1, 1);
  const int starts = sim.starts("doorSound");
  door.turn(1, 60);
  EXPECT_TRUE(door.creaks());
  EXPECT_EQ(sim.starts("doorSound"), starts) << "not restarted while playing";
  door.turn(0, 29);  // 0.483 s still
  EXPECT_TRUE(door.creaks());
  door.turn(0, 2);
  EXPECT_FALSE(door.creaks());
}

TEST(DoorCreak, TheThresholdIsPerFrame) {
  for (const auto& [degrees, creaks] : std::map<float, bool>{{0.3f, false}, {0.2f, false}, {0.31f, true}, {2, true}}) {
    MenuSim sim;
    ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
    Door door(sim);
    door.turn(degrees, 20);
    EXPECT_EQ(door.creaks(), creaks) << degrees << " degrees a frame";
    EXPECT_EQ(sim.get("KapiSes.doorcontrol"), creaks ? "true" : "false");
  }
}

TEST(DoorCreak, SpringTakesOverAfter24StillSeconds) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  Door door(sim);
  door.turn(2, 10);
  door.turn(0, 60 * 20);
  EXPECT_FALSE(door.spring());
  door.turn(2, 1);  // a movement before the 24 s restarts them
  door.turn(0, 60 * 23);
  EXPECT_FALSE(door.spring());
  door.turn(0, 62);
  EXPECT_TRUE(door.spring());
  EXPECT_EQ(sim.get("KapiSes.doorcontrol"), "false");
  EXPECT_EQ(sim.get("KapiSes.doortimer"), "0");
}

TEST(DoorCreak, MutedEffectsMeasureNoTurn) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  Door door(sim);
  door.turn(2, 5);
  door.turn(0, 60);
  sim.sound("doorSound").setMuted(true);
  door.turn(2, 30);
  EXPECT_FALSE(door.creaks());
  EXPECT_EQ(sim.get("KapiSes.doorcontrol"), "true") << "the countdown from before the mute goes on";
  door.turn(0, 60 * 23);
  EXPECT_TRUE(door.spring()) << "24 s after the last measured movement";
  sim.sound("doorSound").setMuted(false);
  door.turn(0, 1);  // compared with the orientation from before the mute: one creak
  EXPECT_TRUE(door.creaks());
  door.turn(0, 40);
  EXPECT_FALSE(door.creaks());
}

// ---- typewriter ---------------------------------------------------------------------------------

// The box's text after each frame of `dt` seconds, until it hides. The routine resumes on the first
// frame its wait is over, so frames of exactly the typing step show every step.
std::vector<std::string> typing(MenuSim& sim, const char* box, int frames, float dt) {
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    EXPECT_TRUE(sim.run("frames 1 " + std::to_string(dt)));
    seen.push_back(sim.get(std::string("active:") + box) == "true" ? sim.get(std::string("text:") + box + "/Text")
                                                                   : "(hidden)");
  }
  return seen;
}

std::string typed(int n) { return std::string("0123456789").substr(0, n); }

// A frame time written out in full, so that the runner's frames are the test's.
std::string frameOf(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", seconds);
  return text;
}

TEST(Typewriter, TypesTenCharactersThenCloses) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true"));
  EXPECT_EQ(sim.get("text:HUD/Hint1/Text"), "");
  const auto seen = typing(sim, "HUD/Hint1", 28, 0.1f);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(seen[k], typed(std::min(k + 1, 10))) << "after " << k + 1 << " steps";
  // 0.1 × 11 + 1.5 = 2.6 s after the showing (the close may fall one frame later by rounding).
  EXPECT_EQ(seen[27], "(hidden)");
  EXPECT_TRUE(seen[25] == "(hidden)" || seen[26] == "(hidden)");
}

TEST(Typewriter, TakesItsStepsAndCloseDelayExactly) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  // Steps and frames that binary fractions hold exactly: 11 steps of 1/8 s, then 1.5 s.
  ASSERT_TRUE(sim.run("set HUD/Hint1/GameText.delay 0.125\nset active:HUD/Hint1 true"));
  const auto seen = typing(sim, "HUD/Hint1", 200, 1.0f / 64);
  for (int f = 0; f < 200; ++f) {
    const float t = (f + 1) / 64.0f;
    const std::string expected = t >= 11 * 0.125f + 1.5f ? "(hidden)" : typed(std::min(10, int(t / 0.125f)));
    EXPECT_EQ(seen[f], expected) << "at " << t << " s";
  }
}

TEST(Typewriter, HiddenMidwayTypesTheWholeTextNextTime) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true"));
  typing(sim, "HUD/Hint1", 4, 0.1f);
  ASSERT_TRUE(
      sim.run("expect text:HUD/Hint1/Text == 0123\nset active:HUD/Hint1 false\nframes 10 0.1\n"
              "set active:HUD/Hint1 true"));
  EXPECT_EQ(sim.get("text:HUD/Hint1/Text"), "");
  const auto seen = typing(sim, "HUD/Hint1", 28, 0.1f);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(seen[k], typed(std::min(k + 1, 10))) << "after " << k + 1 << " steps";
  EXPECT_EQ(seen[27], "(hidden)");
  // A text set again while the box was hidden is the one typed.
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true"));
  typing(sim, "HUD/Hint1", 3, 0.1f);
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 false"));
  sim.runtime().findObject("HUD/Hint1/Text")->text()->setText("abcdef");
  ASSERT_TRUE(sim.run("set active:HUD/Hint1 true"));
  EXPECT_EQ(typing(sim, "HUD/Hint1", 8, 0.1f)[7], "abcdef");
}

// The steps count from when the last one fell due, not from the frame that noticed: a box hides
// (n + 1) x 0.1 + 1.5 s after it was shown, within one frame, at any frame rate.
TEST(Typewriter, ClosesOnTimeAtEveryFrameRate) {
  const std::string longHint(190, 'x');  // as long as the longest bed hint (189 in French)
  for (const std::string& text : {std::string("0123456789"), longHint}) {
    for (const int fps : {30, 50, 60, 90, 144}) {
      SCOPED_TRACE(std::to_string(text.size()) + " characters at " + std::to_string(fps) + " fps");
      MenuSim sim;
      ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
      sim.runtime().findObject("HUD/Hint1/Text")->text()->setText(text);
      ASSERT_TRUE(sim.run("set active:HUD/Hint1 true"));
      const float frame = 1.0f / fps, closes = 0.1f * (text.size() + 1) + 1.5f;
      int frames = 0;
      while (sim.get("active:HUD/Hint1") == "true" && frames < 60 * fps) {
        ASSERT_TRUE(sim.run("frames 1 " + frameOf(frame)));
        ++frames;
      }
      EXPECT_GE(frames * frame, closes - 1e-3f);
      EXPECT_LE(frames * frame, closes + frame + 1e-3f);
    }
  }
}

// ---- scrolling story ----------------------------------------------------------------------------

TEST(ScrollingText, FadeHeightsOnA1080PixelScreen) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  ASSERT_TRUE(
      sim.run("set active:Canvas/Ending true\nframes 1\n"
              "expect Canvas/Ending/Text/TextScript.fadeStartHeight == 607.5\n"
              "expect Canvas/Ending/Text/TextScript.fadeEndHeight == 810"));
  const std::pair<float, std::optional<int>> rows[] = {
      {0, std::nullopt}, {607.5f, std::nullopt}, {607.6f, 254}, {708.75f, 127}, {809.9f, 0}, {810, 0}, {1000, 0},
  };
  for (const auto& [y, alpha] : rows) {
    const auto a = fadeAlphaAt(y, 607.5f, 810);
    EXPECT_EQ(a.has_value(), alpha.has_value()) << y;
    if (a && alpha) {
      EXPECT_EQ(*a, *alpha) << y;
    }
  }
}

TEST(ScrollingText, ScrollsUpAndFadesWhatRises) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  Object& text = *sim.runtime().findObject("Canvas/Ending/Text");
  std::string story;
  for (int line = 0; line < 12; ++line) story += "Line " + std::to_string(line) + " of the long story\n";
  text.text()->setText(story);
  ASSERT_TRUE(sim.run("set active:Canvas/Ending true"));
  const float y0 = text.rect()->anchoredPosition().y;
  ASSERT_TRUE(sim.run("frames 768 0.015625"));  // 12 s
  EXPECT_FLOAT_EQ(text.rect()->anchoredPosition().y - y0, 600);

  auto& label = dynamic_cast<ui::NodeLabel&>(*text.text());
  const auto drawn = label.drawn();
  int below = 0, fading = 0, gone = 0;
  for (std::size_t i = 0; i < drawn.glyphs.size(); ++i) {
    if (!drawn.glyphs[i].visible) continue;
    const float y = label.toScreen(drawn.glyphs[i].corners[0]).y;
    const auto alpha = fadeAlphaAt(y, 607.5f, 810);
    for (const auto& vertex : drawn.colors[i]) EXPECT_EQ(vertex[3], alpha.value_or(255)) << "glyph at " << y;
    (alpha ? (*alpha == 0 ? gone : fading) : below) += 1;
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(fading, 0);
  EXPECT_GT(gone, 0);
}

// ---- the menu figure ----------------------------------------------------------------------------

TEST(IdleAnimation, EachClipFollowsThePreviousOneRightOnTime) {
  const std::map<std::string, float> lengths = {{"Idle", 1}, {"Wave", 2.5f}, {"Shrug", 0.75f}, {"Bow", 1.25f}};
  MenuSim sim(7);
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  std::string state = sim.get("state:MenuFigure");
  float since = 0;
  std::set<std::string> played = {state};
  // Clip lengths and frames that binary fractions hold exactly, so "right when" is exact.
  for (int frame = 0; frame < 64 * 60; ++frame) {
    ASSERT_TRUE(sim.run("frames 1 0.015625"));
    since += 0.015625f;
    const std::string now = sim.get("state:MenuFigure");
    if (now == state) continue;
    // The same clip may come again: the change comes after a whole number of the old clip's lengths.
    const float cycles = since / lengths.at(state);
    EXPECT_EQ(cycles, std::round(cycles)) << state << " then " << now << " after " << since << " s";
    state = now;
    since = 0;
    played.insert(now);
  }
  EXPECT_EQ(played.size(), lengths.size());
}

// Each clip change is scheduled from when the last one fell due: over many changes at a frame rate
// that does not divide the clip lengths, every change still comes within a frame of its time (all
// the lengths are whole quarters of a second, so every change time is one).
TEST(IdleAnimation, ClipChangesDoNotDriftLate) {
  for (const int fps : {30, 90, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    MenuSim sim(3);
    ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
    const float frame = 1.0f / fps;
    std::string state = sim.get("state:MenuFigure");
    int changes = 0;
    double firstChange = -1;
    for (int f = 1; f <= 60 * fps; ++f) {
      ASSERT_TRUE(sim.run("frames 1 " + frameOf(frame)));
      const std::string now = sim.get("state:MenuFigure");
      if (now == state) continue;
      state = now;
      ++changes;
      if (firstChange < 0) firstChange = f * double(frame);
      const double since = f * double(frame) - firstChange;
      const double late = since - 0.25 * std::floor(since / 0.25 + 0.5);
      EXPECT_LE(std::fabs(late), frame + 1e-3) << "change " << changes << " at " << since << " s";
    }
    EXPECT_GT(changes, 20);
  }
}

TEST(IdleAnimation, ADisabledControllerEndsTheCycle) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  ASSERT_TRUE(
      sim.run("set enabled:MenuFigure false\nframes 64 0.0625\nset enabled:MenuFigure true\n"
              "expect state:MenuFigure == Idle\nframes 160 0.0625\nexpect state:MenuFigure == Idle"));
}

}  // namespace
}  // namespace dh::test
