// What the sound room sounds like through OpenAL's loopback device: the mix is rendered frame by frame
// beside the runtime's frames, so what is heard can be measured exactly.
#include <gtest/gtest.h>

#include "SoundRoom.h"

namespace dh::test {
namespace {

constexpr int kRate = audio::Mixer::kLoopbackRate;
constexpr float kSilence = 1e-4f;

std::size_t samplesIn(float seconds) { return std::size_t(std::lround(seconds * kRate)); }

class Hearing : public ::testing::Test {
 protected:
  SoundRoom room{audio::Mixer::Output::Loopback};
};

TEST_F(Hearing, PlayingIsHeardPausedAndMutedAreSilentResumedContinues) {
  SoundSource& radio = room.source("Radio");  // half a second at 440 Hz, then half a second at 880 Hz
  EXPECT_LT(rms(room.run(0.1f)), kSilence) << "nothing plays before it is asked to";
  radio.play();
  const std::vector<float> playing = room.run(0.3f);
  EXPECT_GT(rms(playing), 0.1f);
  EXPECT_NEAR(frequency(playing, 0, playing.size(), kRate), 440, 5);

  radio.pause();
  EXPECT_LT(rms(room.run(0.3f)), kSilence);
  radio.unPause();
  // 0.3 s in before the pause: 0.2 s more of the low half, then the high one (a restart would stay low).
  const std::vector<float> resumed = room.run(0.4f);
  EXPECT_NEAR(frequency(resumed, 0, samplesIn(0.15f), kRate), 440, 5);
  EXPECT_NEAR(frequency(resumed, samplesIn(0.25f), samplesIn(0.15f), kRate), 880, 10);

  radio.play();
  radio.setMuted(true);
  EXPECT_LT(rms(room.run(0.2f)), kSilence);
  EXPECT_TRUE(radio.isPlaying()) << "a muted source still plays";
  radio.setMuted(false);
  EXPECT_GT(rms(room.run(0.1f)), 0.1f);
}

TEST_F(Hearing, PitchScalesTheFrequency) {
  SoundSource& tone = room.source("Tone");
  tone.play();
  for (float pitch : {1.0f, 2.0f, 0.5f}) {
    tone.setPitch(pitch);
    room.run(0.05f);  // let the change reach the device
    const std::vector<float> heard = room.run(0.3f);
    EXPECT_NEAR(frequency(heard, 0, heard.size(), kRate), 440 * pitch, 440 * pitch * 0.02f) << "pitch " << pitch;
  }
}

TEST_F(Hearing, ASourceOnAMonsterIsLouderNearTheListener) {
  room.source("Monster").play();
  float previous = 1e9f;
  for (float distance : {1.5f, 3.0f, 6.0f, 12.0f}) {
    room.object("Monster").setPosition({0, 0, distance});
    room.run(0.05f);
    const float loudness = rms(room.run(0.2f));
    EXPECT_LT(loudness, previous * 0.7f) << "at " << distance << " m";
    previous = loudness;
  }
  // The listener moves with the camera: coming close to the far monster makes it loud again.
  room.object("Camera").setPosition({0, 0, 10.5f});
  room.run(0.05f);
  EXPECT_GT(rms(room.run(0.2f)), 4 * previous);
}

TEST_F(Hearing, AMonsterOnTheRightIsHeardOnTheRight) {
  room.source("Monster").play();
  struct Case {
    Vec3 monster;
    float cameraYaw;  // degrees about y
    bool louderRight;
  };
  const Case cases[] = {
      {{3, 0, 0}, 0, true},  // x is right of a camera looking along z
      {{-3, 0, 0}, 0, false},
      {{0, 0, 3}, 90, false},  // turned to face +x, the monster ahead along z is on the left
      {{0, 0, -3}, 90, true},
  };
  for (const Case& c : cases) {
    room.object("Monster").setPosition(c.monster);
    room.object("Camera").setRotation(eulerToQuat({0, c.cameraYaw, 0}));
    room.run(0.05f);
    const std::vector<float> stereo = room.runStereo(0.2f);
    double left = 0, right = 0;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
      left += stereo[i] * stereo[i];
      right += stereo[i + 1] * stereo[i + 1];
    }
    EXPECT_EQ(right > 2 * left, c.louderRight) << "monster at " << c.monster.x << " " << c.monster.z << ", yaw "
                                               << c.cameraYaw << ": left " << left << " right " << right;
    EXPECT_EQ(left > 2 * right, !c.louderRight);
  }
}

TEST_F(Hearing, ASourceOnAHiddenObjectIsSilentUntilShown) {
  EXPECT_LT(rms(room.run(0.2f)), kSilence);
  room.object("Cellar").setActive(true);
  EXPECT_GT(rms(room.run(0.2f)), 0.1f);
  room.object("Cellar").setActive(false);
  room.run(0.05f);
  EXPECT_LT(rms(room.run(0.2f)), kSilence);
}

}  // namespace
}  // namespace dh::test
