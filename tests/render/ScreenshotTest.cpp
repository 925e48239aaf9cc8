// The game's --screenshot path end to end: a scene loaded, optionally driven by a scenario, drawn by the
// real renderer offscreen and written as a PNG, then read back and checked.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "OffscreenFixture.h"
#include "engine/play/Offscreen.h"
#include "engine/window/PngFile.h"
#include "tests/support/Sim.h"

namespace dh::testing {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public OffscreenTest {
 protected:
  // Takes the picture; fails the test (and returns an empty image) when it is not written.
  PixelImage shoot(const std::string& scene, const std::string& script = "", int frames = 1,
                   const GameTable& game = {}) {
    GameOptions o;
    o.mode = GameMode::Screenshot;
    auto inSource = [](const std::string& p) { return p.empty() || p[0] == '/' ? p : DH_SOURCE_DIR "/" + p; };
    o.scenePath = inSource(scene);
    o.scriptPath = inSource(script);
    o.size = {320, 180};
    o.frames = frames;
    o.screenshotPath = (fs::temp_directory_path() / ("dh-shot-" + std::to_string(::getpid()) + ".png")).string();
    std::ostringstream out, err;
    code = takeScreenshot(game, o, out, err);
    EXPECT_EQ(code, 0) << out.str() << err.str();
    auto image = readPng(o.screenshotPath);
    fs::remove(o.screenshotPath);
    return image.value_or(PixelImage{});
  }
  int code = -1;
};

TEST_F(ScreenshotTest, FlashlightLightsTheWallItPointsAtAndTheRestIsDark) {
  const PixelImage lit = shoot("tests/scenes/play-room.json");
  ASSERT_EQ(lit.width, 320);
  ASSERT_EQ(lit.height, 180);
  const float centre = meanBrightness(lit, 160, 90, 6);
  EXPECT_GT(centre, 60) << "the back wall under the flashlight";
  EXPECT_LT(meanBrightness(lit, 8, 8, 4), centre / 4) << "the corners stay near black";

  const PixelImage off = shoot("tests/scenes/play-room.json", "tests/scenarios/play-room-flashlight-off.txt");
  EXPECT_LT(meanBrightness(off, 160, 90, 6), centre / 4) << "switched off by the scenario";
}

// Share of the pixels in a box (image rows from the top) brighter than `level`.
float litShare(const PixelImage& image, int x0, int y0, int x1, int y1, float level) {
  int lit = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) lit += brightness(image, x, y) > level;
  return static_cast<float>(lit) / static_cast<float>((x1 - x0) * (y1 - y0));
}

TEST_F(ScreenshotTest, HudDrawsOverTheSceneWhereItIsLaidOut) {
  const PixelImage hud = shoot("tests/scenes/play-hud.json");
  ASSERT_EQ(hud.width, 320);
  // The crosshair: a plus at the centre, its arms bright and the gaps between them the lit wall.
  EXPECT_GT(brightness(hud, 160, 90), 200);
  EXPECT_GT(brightness(hud, 160, 92), 200);
  EXPECT_LT(brightness(hud, 163, 93), 190);
  // The counters' text at the top left, the countdown in red at the top right, on a black ceiling.
  EXPECT_GT(litShare(hud, 5, 3, 80, 15, 120), 0.08f);
  EXPECT_LT(litShare(hud, 100, 20, 220, 40, 120), 0.001f) << "nothing drawn between them";
  const std::uint8_t* red = nullptr;
  for (int x = 285; x < 315 && !red; ++x)
    for (int y = 4; y < 14 && !red; ++y)
      if (hud.at(x, y)[0] > 150) red = hud.at(x, y);
  ASSERT_NE(red, nullptr);
  EXPECT_LT(red[1], 80);
  // The hand button at the bottom right and the joystick's ring at the bottom left.
  EXPECT_GT(litShare(hud, 275, 135, 295, 155, 150), 0.4f);
  EXPECT_GT(litShare(hud, 20, 110, 70, 165, 60), 0.1f);
}

TEST_F(ScreenshotTest, TheBlackScreenCoversEverythingAndDimsHalfWayThroughItsFade) {
  const float lit = meanBrightness(shoot("tests/scenes/play-hud.json"), 160, 90, 8);
  const PixelImage black = shoot("tests/scenes/play-hud.json", "tests/scenarios/play-hud-black-screen.txt");
  EXPECT_LT(litShare(black, 0, 0, 320, 180, 6), 0.001f) << "scene, crosshair, text and hand all covered";
  const PixelImage dimmed = shoot("tests/scenes/play-hud.json", "tests/scenarios/play-hud-dimmed.txt");
  EXPECT_NEAR(meanBrightness(dimmed, 160, 90, 8), lit / 2, lit * 0.1f);
}

TEST_F(ScreenshotTest, TheMonstersEyesGlowInTheDarkAndItsScareLightTurnsItRed) {
  // The monster stands to the left, outside the flashlight's beam.
  auto reddest = [](const PixelImage& image, int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) best = std::max(best, image.at(x, y)[0] - image.at(x, y)[1]);
    return best;
  };
  const PixelImage dark = shoot("tests/scenes/play-room.json");
  const PixelImage scared = shoot("tests/scenes/play-room.json", "tests/scenarios/play-room-scare-light.txt");
  EXPECT_GT(reddest(dark, 5, 65, 45, 85), 120) << "the eyes, with no light on them";
  EXPECT_LT(reddest(dark, 10, 95, 40, 110), 20) << "the body is a dark silhouette";
  auto redness = [](const PixelImage& image) {  // mean red over green around the monster
    float sum = 0;
    for (int y = 40; y < 125; ++y)
      for (int x = 0; x < 90; ++x) sum += static_cast<float>(image.at(x, y)[0] - image.at(x, y)[1]);
    return sum / (85 * 90);
  };
  EXPECT_GT(redness(scared), redness(dark) + 15) << "the scare light reddens the monster's corner";
  EXPECT_GT(meanBrightness(scared, 160, 90, 6), 60) << "the flashlight still lights the wall";
}

// A cellar monster down the corridor in the torch, 3 m and 10 m away: its eyes glow, and a tall, narrow
// figure stands out of the dark where the same picture with the monster hidden has none.
TEST_F(ScreenshotTest, AMonsterInTheTorchShowsItsEyesAndAStandingFigureNearAndFar) {
  struct Case {
    const char* script;
    int eyesX0, eyesY0, eyesX1, eyesY1;
    int eyesAtLeast;  // red over green
    int tallerThan;   // rows the figure covers
    bool near;        // close enough to tell its head from its shoulders
  };
  const Case cases[] = {{"tests/scenarios/house-monster-near.txt", 150, 65, 185, 90, 100, 45, true},
                        {"tests/scenarios/house-monster-far.txt", 150, 78, 175, 95, 50, 7, false}};
  const std::string hiddenScript =
      (fs::temp_directory_path() / ("dh-hidden-" + std::to_string(::getpid()) + ".txt")).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    {
      std::ifstream in(std::string(DH_SOURCE_DIR) + "/" + c.script);
      std::ofstream(hiddenScript) << in.rdbuf() << "set active:Korku1 false\nframes 1\n";
    }
    const PixelImage shown = shoot("scenes/house.json", c.script, 1, simGame());
    const PixelImage hidden = shoot("scenes/house.json", hiddenScript, 1, simGame());
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(hidden.width, 320);
    int eyes = 0;
    for (int y = c.eyesY0; y < c.eyesY1; ++y)
      for (int x = c.eyesX0; x < c.eyesX1; ++x) eyes = std::max(eyes, shown.at(x, y)[0] - shown.at(x, y)[1]);
    EXPECT_GT(eyes, c.eyesAtLeast) << "the eyes glow";
    // Where the figure shows: its extent, and its width on every row.
    int top = shown.height, bottom = -1, left = shown.width, right = -1;
    std::vector<int> width(static_cast<std::size_t>(shown.height), 0);
    for (int y = 0; y < shown.height; ++y) {
      int first = shown.width, last = -1;
      for (int x = 0; x < shown.width; ++x)
        if (brightness(shown, x, y) > brightness(hidden, x, y) + 12)
          first = std::min(first, x), last = std::max(last, x);
      if (last < 0) continue;
      width[static_cast<std::size_t>(y)] = last - first + 1;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, first), right = std::max(right, last);
    }
    ASSERT_GE(bottom, top) << "the figure is seen";
    const int height = bottom - top;
    EXPECT_GT(height, c.tallerThan) << "from its head down its body";
    EXPECT_GT(height, 1.3f * static_cast<float>(right - left)) << "upright: taller than wide";
    if (!c.near) continue;
    // Near, it has a head on a thin neck above broader shoulders (a capsule widens from its top down).
    auto widest = [&](float from, float to, bool narrowest = false) {
      int w = narrowest ? shown.width : 0;
      for (int y = top + static_cast<int>(from * height); y <= top + static_cast<int>(to * height); ++y)
        w = narrowest ? std::min(w, width[static_cast<std::size_t>(y)])
                      : std::max(w, width[static_cast<std::size_t>(y)]);
      return w;
    };
    const int head = widest(0, 0.2f), neck = widest(0.2f, 0.35f, true), shoulders = widest(0.3f, 0.65f);
    EXPECT_LT(neck, 0.6f * static_cast<float>(head)) << "head " << head << ", neck " << neck;
    EXPECT_GT(shoulders, head) << "head " << head << ", shoulders " << shoulders;
  }
  fs::remove(hiddenScript);
}

// Share of the pixels in a box that are plainly red (the menu's title and frames).
float redShare(const PixelImage& image, int x0, int y0, int x1, int y1) {
  int red = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) red += image.at(x, y)[0] > 90 && image.at(x, y)[1] < 50;
  return static_cast<float>(red) / static_cast<float>((x1 - x0) * (y1 - y0));
}

TEST_F(ScreenshotTest, HouseMenuStoryAndPlayShowTheirScreens) {
  const GameTable& game = simGame();
  const PixelImage menu = shoot("scenes/house.json", "tests/scenarios/house-main-menu.txt", 1, game);
  ASSERT_EQ(menu.width, 320);
  EXPECT_GT(redShare(menu, 90, 5, 230, 25), 0.05f) << "the title in red at the top";

  const PixelImage story = shoot("scenes/house.json", "tests/scenarios/house-story-page.txt", 1, game);
  ASSERT_EQ(story.width, 320);
  EXPECT_GT(litShare(story, 70, 50, 250, 150, 120), 0.03f) << "the story's lines in the middle";
  EXPECT_LT(litShare(story, 0, 40, 50, 140, 120), 0.01f) << "and nothing beside them";

  const PixelImage play = shoot("scenes/house.json", "tests/scenarios/house-in-play.txt", 1, game);
  ASSERT_EQ(play.width, 320);
  EXPECT_GT(brightness(play, 160, 90), brightness(play, 163, 93) + 30) << "the crosshair in the centre";
  EXPECT_GT(litShare(play, 15, 115, 65, 165, 60), 0.1f) << "the stick at the bottom left";
  EXPECT_GT(litShare(play, 298, 5, 315, 22, 60), 0.15f) << "the pause button at the top right";
}

// The player's camera in a room of each of the house's six floors, the flashlight on: light where it
// points, darkness around.
TEST_F(ScreenshotTest, EveryFloorOfTheHouseIsLitByTheFlashlight) {
  const std::string script = (fs::temp_directory_path() / ("dh-floor-" + std::to_string(::getpid()) + ".txt")).string();
  for (int floor = 0; floor < 6; ++floor) {
    SCOPED_TRACE(floor);
    {
      std::ofstream(script) << "load\nset active:MenuCamera false\nteleport -30 " << 2.8f + 4.2f * floor
                            << " 20\nframes 3\nexpect active:FenerLambasi == true\n";
    }
    const PixelImage room = shoot("scenes/house.json", script, 1, simGame());
    ASSERT_EQ(room.width, 320);
    const float centre = meanBrightness(room, 160, 90, 8);
    EXPECT_GT(centre, 25) << "the flashlight's disc";
    EXPECT_LT(meanBrightness(room, 10, 170, 6), centre / 3) << "a dark corner";
  }
  fs::remove(script);
}

TEST_F(ScreenshotTest, AFailedScenarioWritesNoPicture) {
  GameOptions o;
  o.mode = GameMode::Screenshot;
  o.scenePath = DH_SOURCE_DIR "/tests/scenes/play-room.json";
  o.scriptPath = (fs::temp_directory_path() / ("dh-bad-" + std::to_string(::getpid()) + ".txt")).string();
  o.screenshotPath = o.scriptPath + ".png";
  { std::ofstream(o.scriptPath) << "load\nexpect active:Crate == false\n"; }
  std::ostringstream out, err;
  EXPECT_EQ(takeScreenshot({}, o, out, err), 1);
  EXPECT_FALSE(fs::exists(o.screenshotPath));
  fs::remove(o.scriptPath);

  o.scriptPath.clear();
  o.screenshotPath = "/nonexistent/dir/shot.png";
  EXPECT_EQ(takeScreenshot({}, o, out, err), 1);
  EXPECT_NE(err.str().find("cannot write /nonexistent/dir/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace dh::testing
