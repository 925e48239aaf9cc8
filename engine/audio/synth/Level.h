#pragma once
// How loud a clip is, and the loudness each kind of clip is brought to.
//
// RMS here is gated: the mean over the 10 ms blocks that are within 40 dB of the clip's loudest block,
// so that a short knock followed by silence reads as loud as it sounds.
#include <vector>

#include "engine/audio/synth/Recipe.h"

namespace dh::audio::synth {

struct Level {
  float peakDb = -200;
  float rmsDb = -200;
};

struct LoudnessWindow {
  float targetRmsDb, minRmsDb, maxRmsDb;
};

constexpr float kPeakLimitDb = -1.0f;    // no clip may peak above this
constexpr float kPeakCeilingDb = -1.5f;  // levelling aims here, leaving room for the 16-bit rounding
constexpr float kMaxLimitingDb = 6.0f;   // how far peaks may be pushed into the soft limiter

LoudnessWindow loudnessWindow(Category category);
Level measureLevel(const std::vector<float>& samples, int sampleRate);
// Scales the clip to its category's target RMS, rounding off peaks that would pass the ceiling.
void levelClip(std::vector<float>& samples, int sampleRate, Category category);

}  // namespace dh::audio::synth
