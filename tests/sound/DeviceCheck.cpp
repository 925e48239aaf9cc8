// The game's own path to the sound device (HeadlessOptions::soundDevice), run by ctest under two driver
// settings: OpenAL's null driver (a device that plays nothing: the path `make play` takes on a machine
// without a sound card set up that way) and no usable driver at all (the silent fallback).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "SoundRoom.h"

namespace dh::test {
namespace {

// The same state on every output: a one-shot runs its length, a loop goes on, pause holds.
void expectTheStateIsKept(SoundRoom& room) {
  SoundSource& bang = room.source("Bang");
  SoundSource& tone = room.source("Tone");
  bang.play();
  tone.play();
  room.run(1.0f);
  EXPECT_TRUE(bang.isPlaying());
  tone.pause();
  room.run(0.6f);
  EXPECT_FALSE(bang.isPlaying());
  EXPECT_FALSE(tone.isPlaying());
  tone.unPause();
  EXPECT_NEAR(tone.playbackTime(), 1.0f, 0.02f);
  room.object("Cellar").setActive(true);
  room.run(0.5f);
  EXPECT_TRUE(room.source("Cellar/Whisper").isPlaying());
}

TEST(SoundDevice, TheNullDriverIsADevice) {
  ASSERT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null") << "run by ctest with ALSOFT_DRIVERS=null";
  testing::internal::CaptureStderr();
  SoundRoom room = SoundRoom::gamePath(true);
  expectTheStateIsKept(room);
  // Real time for the background to make the scene's clips, then frames that hand them to the device.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  room.run(0.2f);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(room.mixer().output(), audio::Mixer::Output::Device);
}

// The browser's way: the device opened when first used, by the scene's sources at the end of its load.
TEST(SoundDevice, ADeviceOpenedOnFirstUseIsTheSameDevice) {
  ASSERT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null") << "run by ctest with ALSOFT_DRIVERS=null";
  testing::internal::CaptureStderr();
  const auto unused = audio::Mixer::create(audio::Mixer::Output::DeviceOnFirstUse);
  EXPECT_EQ(unused->output(), audio::Mixer::Output::DeviceOnFirstUse) << "nothing opened until used";
  SoundRoom room = SoundRoom::gamePath(true, true);
  EXPECT_EQ(room.mixer().output(), audio::Mixer::Output::Device) << "opened by the load's sources";
  expectTheStateIsKept(room);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the clips asked for while loading
  room.run(0.2f);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SoundDevice, WithoutOneTheGameRunsSilentAndSaysSoOnce) {
  ASSERT_STREQ(std::getenv("ALSOFT_DRIVERS"), "no_such_driver") << "run by ctest with no usable driver";
  for (const bool later : {false, true}) {
    testing::internal::CaptureStderr();
    SoundRoom room = SoundRoom::gamePath(true, later);
    room.rt().load();  // a reload opens nothing again
    expectTheStateIsKept(room);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
    EXPECT_EQ(room.mixer().output(), audio::Mixer::Output::Silent) << (later ? "opened at the first frame" : "");
  }
}

}  // namespace
}  // namespace dh::test
