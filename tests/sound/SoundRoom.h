#pragma once
// The sound room (tests/scenes/sound-room.json) in a runtime whose only subsystem is the sound, with the
// test tones its sources play, on a silent or a loopback output; the house as the game loads it, heard
// through the loopback output.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/AudioScene.h"
#include "engine/runtime/Headless.h"

namespace dh::test {

constexpr float kFrame = 1.0f / 60.0f;

class SoundRoom {
 public:
  explicit SoundRoom(audio::Mixer::Output output);
  // The runtime as the game and the runner make it (every subsystem), silent or on the sound device.
  static SoundRoom gamePath(bool soundDevice, bool deviceLater = false);

  Runtime& rt() { return *rt_; }
  audio::Mixer& mixer() { return sound_->mixer(); }
  Object& object(const std::string& path);
  SoundSource& source(const std::string& path) { return *object(path).sound(); }
  // Frames of real time; on a loopback output the same time of the mix is rendered, mono (left + right).
  std::vector<float> run(float seconds);
  // The same, keeping the two channels apart (interleaved left, right).
  std::vector<float> runStereo(float seconds);

 private:
  explicit SoundRoom(HeadlessRuntime rt);

  HeadlessRuntime rt_;
  AudioScene* sound_;
};

// The house (scenes/house.json) with the game's scripts, loaded, its mix rendered on request (loopback).
HeadlessRuntime houseOnLoopback();
// Renders `frames` of the mix at a time, the sources presented first, until a stretch is louder than
// `level` (rms): a clip is made in the background and is silent until then. Gives up after about 30 s.
// The loudness of the last stretch.
float renderUntilHeard(audio::Mixer& mixer, int frames, float level);

// Root mean square of a stretch of samples.
float rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t count = 0);
// The frequency of a tone from its rising zero crossings.
float frequency(const std::vector<float>& samples, std::size_t from, std::size_t count, int sampleRate);

}  // namespace dh::test
