// The game's command line: modes, values, defaults and the errors that stop it.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/play/GameOptions.h"

namespace dh {
namespace {

// Parses with the source tree as the data folder. An empty result means the arguments were
// refused; the reason is copied out only when the caller asks for it.
std::optional<GameOptions> parse(const std::vector<std::string>& args, std::string* error = nullptr) {
  std::string e;
  auto o = parseGameOptions(args, DH_SOURCE_DIR, e);
  if (error) *error = e;
  return o;
}

TEST(GameOptions, PlaysTheDefaultSceneInA1280By720Window) {
  const auto o = parse({});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->mode, GameMode::Play);
  EXPECT_EQ(o->size, glm::ivec2(1280, 720));
  EXPECT_FALSE(o->fullscreen);
  EXPECT_TRUE(o->prefsPath.empty()) << "the player's own store is chosen when the runtime is made";
  // Both names are accepted, so the test holds whichever of the two is the default.
  EXPECT_TRUE(o->scenePath.ends_with("scenes/house.json") || o->scenePath.ends_with("scenes/testbed.json"));
}

// Relative scene paths are looked up in the data folder when they are not found from here.
struct ElsewhereTest : ::testing::Test {
  // From the temporary folder the repository's relative paths lead nowhere, which forces the
  // lookup in the data folder. The working directory belongs to the whole process, so TearDown
  // must put it back for the tests that follow.
  void SetUp() override { std::filesystem::current_path(std::filesystem::temp_directory_path()); }
  void TearDown() override { std::filesystem::current_path(cwd); }
  // Read while the fixture is constructed, before SetUp leaves the folder.
  std::filesystem::path cwd = std::filesystem::current_path();
};
using GameOptionsElsewhere = ElsewhereTest;

TEST_F(GameOptionsElsewhere, ReadsEveryFlag) {
  const std::string script = DH_SOURCE_DIR "/tests/scenarios/testbed-loads.txt";
  // --frames and --script are accepted here because --screenshot is present; on its own, --frames
  // is an error.
  const auto o =
      parse({"--scene", "tests/scenes/play-room.json", "--prefs", "/tmp/p.txt", "--seed", "7", "--size", "640x360",
             "--screenshot", "/tmp/s.png", "--frames", "30", "--script", script, "--fullscreen", "--timings"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->mode, GameMode::Screenshot);
  EXPECT_EQ(o->scenePath, DH_SOURCE_DIR "/tests/scenes/play-room.json") << "found in the data folder";
  EXPECT_EQ(o->prefsPath, "/tmp/p.txt");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->size, glm::ivec2(640, 360));
  EXPECT_EQ(o->screenshotPath, "/tmp/s.png");
  EXPECT_EQ(o->frames, 30);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_TRUE(o->timings);
  // mode holds one value and --screenshot has taken it above, so --benchmark is parsed by itself.
  EXPECT_EQ(parse({"--benchmark"})->mode, GameMode::Benchmark);
}

TEST_F(GameOptionsElsewhere, AScenarioNamesTheSceneUnlessOneIsGiven) {
  const std::string script = DH_SOURCE_DIR "/tests/scenarios/testbed-loads.txt";
  EXPECT_EQ(parse({"--screenshot", "x.png", "--script", script})->scenePath, DH_SOURCE_DIR "/scenes/testbed.json");
  // The explicit scene wins even though it comes after the script, and it stays as written,
  // without the data folder in front.
  EXPECT_EQ(parse({"--screenshot", "x.png", "--script", script, "--scene", "other.json"})->scenePath, "other.json");
}

TEST(GameOptions, RefusesWhatItCannotUse) {
  // The errors must match to the letter. 0x10 has the form WxH, but its width of 0 is below the
  // range; 3 is a valid frame count, but has no screenshot to go with.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"house.json"}, "unexpected argument 'house.json'"},
      {{"--scene"}, "--scene needs a value"},
      {{"--size", "640"}, "--size takes WxH, each from 1 to 8192, not '640'"},
      {{"--size", "0x10"}, "--size takes WxH, each from 1 to 8192, not '0x10'"},
      {{"--seed", "-3"}, "--seed takes a whole number from 0 to 2^64-1, not '-3'"},
      {{"--screenshot", "a.png", "--frames", "ten"}, "--frames takes a whole number from 0, not 'ten'"},
      {{"--screenshot", "a.png", "--frames", "-1"}, "--frames takes a whole number from 0, not '-1'"},
      {{"--frames", "3"}, "--frames and --script go with --screenshot"},
      {{"--screenshot", "a.png", "--script", "/nonexistent/s.txt"}, "cannot read /nonexistent/s.txt"},
      {{"--screenshot", "a.png", "--script", DH_SOURCE_DIR "/tests"},
       "cannot read " DH_SOURCE_DIR "/tests: a directory, not a script"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace dh
