// A clip that is still being made never holds up a frame: its source is silent until the clip is ready,
// then heard from where its clock has got to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/Mixer.h"

namespace dh::audio {
namespace {

float loudness(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

TEST(LateClip, IsSilentUntilMadeThenJoinsAtTheSourcesClock) {
  auto mixer = Mixer::create(Mixer::Output::Loopback);
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr int kBlock = Mixer::kLoopbackRate / 60;
  // The menu music takes the longest to make: far longer than one frame.
  Source& music = mixer->createSource({.clip = "music_menu", .loop = true, .playOnEnable = true});
  mixer->present();
  EXPECT_LT(loudness(mixer->render(kBlock)), 1e-6f) << "the frame went on without waiting for the clip";

  float heardAt = -1;
  for (int frame = 0; frame < 3000 && heardAt < 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    mixer->advance(kFrame);
    mixer->present();
    if (loudness(mixer->render(kBlock)) > 1e-4f) heardAt = music.playbackTime();
  }
  ASSERT_GT(heardAt, 0.0f) << "made in the background, the clip is heard in the end";
  EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace dh::audio
