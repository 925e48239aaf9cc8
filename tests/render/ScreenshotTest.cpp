// The game's --screenshot path end to end: a scene loaded, optionally driven by a scenario, drawn by the
// real renderer offscreen and written as a PNG, then read back and checked.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "OffscreenFixture.h"
#include "engine/play/Offscreen.h"
#include "engine/window/PngFile.h"

namespace dh::testing {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public OffscreenTest {
 protected:
  // Takes the picture; fails the test (and returns an empty image) when it is not written.
  PixelImage shoot(const std::string& scene, const std::string& script = "", int frames = 1) {
    GameOptions o;
    o.mode = GameMode::Screenshot;
    o.scenePath = DH_SOURCE_DIR "/" + scene;
    o.scriptPath = script.empty() ? "" : DH_SOURCE_DIR "/" + script;
    o.size = {320, 180};
    o.frames = frames;
    o.screenshotPath = (fs::temp_directory_path() / ("dh-shot-" + std::to_string(::getpid()) + ".png")).string();
    std::ostringstream out, err;
    code = takeScreenshot({}, o, out, err);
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
