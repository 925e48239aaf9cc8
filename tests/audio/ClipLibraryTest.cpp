// The game's clip library: every name the scenes use exists, and every clip is sound to ship:
// the right length, finite, under the peak limit, inside its loudness window, seamless when it loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/synth/Level.h"
#include "engine/audio/synth/Synthesize.h"

namespace dh::audio {
namespace {

// The names the scene generator writes; renaming one breaks every scene that plays it.
const std::set<std::string> kGameClips = {"button",         "tick",           "click",        "wake_scare",
                                          "footsteps",      "music_menu",     "music_ending", "ambience_game",
                                          "ambience_event", "capture_sting",  "tinnitus",     "tinnitus_full",
                                          "flashlight_on",  "flashlight_off", "potion",       "wardrobe_creak",
                                          "wardrobe_click", "drawer_open",    "drawer_close", "bucket",
                                          "paper",          "coins",          "key",          "door_creak",
                                          "monster_wake",   "scare",          "shiver",       "infinite_whisper",
                                          "spirit_rise",    "bang",           "ghost_wail",   "ghost_deep",
                                          "spirit_death",   "whisper",        "thud1",        "thud2",
                                          "thud3",          "ghost_hum",      "ghost_shriek", "attack",
                                          "laugh",          "knock"};

TEST(ClipLibrary, HoldsExactlyTheGamesClips) {
  const ClipLibrary library;
  const std::vector<std::string> names = library.names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), kGameClips);
  EXPECT_EQ(names.size(), kGameClips.size()) << "no clip twice";
}

TEST(ClipLibrary, AnAddedClipReplacesOneOfTheSameName) {
  ClipLibrary library;
  library.add("tick", Clip{1000, std::vector<float>(250, 0.5f)});
  EXPECT_FLOAT_EQ(library.length("tick"), 0.25f);
  EXPECT_EQ(library.clip("tick").samples.size(), 250u);
  EXPECT_THROW(library.length("nope"), std::out_of_range);
  EXPECT_THROW(library.clip("nope"), std::out_of_range);
}

const synth::Recipe& recipeOf(const std::string& name) {
  const auto& all = synth::gameRecipes();
  return *std::find_if(all.begin(), all.end(), [&](const synth::Recipe& r) { return r.name == name; });
}

TEST(ClipLibrary, ReadyClipNeverWaitsAndTheBackgroundMakesTheSameClip) {
  ClipLibrary library;
  ASSERT_EQ(library.readyClip("footsteps"), nullptr) << "nothing is made before it is asked for";
  library.readyClip("tick");
  library.readyClip("footsteps");             // asking again queues nothing new
  const Clip& direct = library.clip("tick");  // waits for, or takes over, what the background has queued
  const Clip* ready = nullptr;
  while (!(ready = library.readyClip("footsteps"))) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ready->samples, synth::synthesize(recipeOf("footsteps")).samples);
  EXPECT_EQ(direct.samples, synth::synthesize(recipeOf("tick")).samples);
  EXPECT_EQ(library.readyClip("tick"), &direct);
}

float rmsOf(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return float(std::sqrt(sum / double(count)));
}

class EveryClip : public ::testing::TestWithParam<std::string> {
 protected:
  const synth::Recipe& recipe = recipeOf(GetParam());
  const Clip clip = synth::synthesize(recipe);
};

TEST_P(EveryClip, HasItsStatedLengthAndIsMadeTheSameEveryTime) {
  const ClipLibrary library;
  EXPECT_EQ(clip.sampleRate, synth::kClipRate);
  EXPECT_FLOAT_EQ(clip.seconds(), library.length(GetParam())) << "the length known before making must match";
  EXPECT_NEAR(clip.seconds(), recipe.seconds, 1.0f / synth::kClipRate);
  EXPECT_EQ(synth::synthesize(recipe).samples, clip.samples);
}

TEST_P(EveryClip, IsFiniteUnderThePeakLimitAndInsideItsLoudnessWindow) {
  ASSERT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(std::round(s * 32767.0f) / 32767.0f));
  EXPECT_LE(20 * std::log10(peak), synth::kPeakLimitDb);

  const synth::Level level = synth::measureLevel(clip.samples, clip.sampleRate);
  const synth::LoudnessWindow window = synth::loudnessWindow(recipe.category);
  EXPECT_GE(level.rmsDb, window.minRmsDb);
  EXPECT_LE(level.rmsDb, window.maxRmsDb);
}

// Loudness in dB of consecutive 50 ms windows, floored so that silence compares as a number.
std::vector<float> windowLevels(const std::vector<float>& s, std::size_t window) {
  std::vector<float> db;
  for (std::size_t i = 0; i + window <= s.size(); i += window)
    db.push_back(20 * std::log10(std::max(rmsOf(s, i, window), 1e-4f)));
  return db;
}

TEST_P(EveryClip, LoopsWithoutASeamAndOneShotsEndInSilence) {
  const std::vector<float>& s = clip.samples;
  if (!recipe.loop) {
    EXPECT_EQ(s.back(), 0.0f) << "a one-shot fades out at its end instead of clicking";
    return;
  }
  // The seam must look like any other moment of the clip: no bigger sample step, no bigger jump in
  // loudness between the windows either side of it than between neighbouring windows inside it.
  const std::size_t n = s.size(), window = std::size_t(clip.sampleRate / 20);
  ASSERT_GT(n, 4 * window);
  float biggestStep = 0;
  for (std::size_t i = 1; i < n; ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep) << "the jump from the end back to the start clicks";
  const std::vector<float> db = windowLevels(s, window);
  float biggestJump = 0;
  for (std::size_t i = 1; i < db.size(); ++i) biggestJump = std::max(biggestJump, std::fabs(db[i] - db[i - 1]));
  const float before = 20 * std::log10(std::max(rmsOf(s, n - window, window), 1e-4f));
  EXPECT_LE(std::fabs(db.front() - before), biggestJump + 3.0f) << "the loop point has a hole or a bump in loudness";
}

INSTANTIATE_TEST_SUITE_P(Game, EveryClip,
                         ::testing::ValuesIn(std::vector<std::string>(kGameClips.begin(), kGameClips.end())),
                         [](const auto& info) { return info.param; });

// Footsteps are a walk: about two steps a second, so that a pitch change reads as walking faster.
TEST(FootstepsClip, StepsTwiceASecond) {
  const Clip clip = synth::synthesize(recipeOf("footsteps"));
  const std::size_t block = std::size_t(clip.sampleRate / 100);
  std::vector<float> energy;
  for (std::size_t i = 0; i + block <= clip.samples.size(); i += block) energy.push_back(rmsOf(clip.samples, i, block));
  const float loudest = *std::max_element(energy.begin(), energy.end());
  int onsets = 0;
  bool quiet = true;
  for (float e : energy) {
    if (quiet && e > 0.5f * loudest) {
      ++onsets;
      quiet = false;
    } else if (e < 0.15f * loudest) quiet = true;
  }
  EXPECT_EQ(onsets, int(std::lround(clip.seconds() * 2)));
}

}  // namespace
}  // namespace dh::audio
