/*
 * Measures a clip's peak and gated RMS, then applies one gain and a soft limiter to bring it
 * towards its category's loudness. levelClip takes both figures from measureLevel, picks the gain
 * in decibels and reshapes the samples in place. A silent or empty clip is left as it is.
 */
#include "engine/audio/synth/Level.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dh::audio::synth {
namespace {

float toDb(double linear) { return linear > 1e-10 ? float(20.0 * std::log10(linear)) : -200.0f; }
float fromDb(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

LoudnessWindow loudnessWindow(Category category) {
  switch (category) {
    case Category::Music: return {-22, -25, -19};
    case Category::Stinger: return {-14, -17, -11};
    case Category::Effect: break;
  }
  return {-18, -22, -15};
}

Level measureLevel(const std::vector<float>& samples, int sampleRate) {
  // 220 samples at 22050 Hz; the minimum of 1 keeps the loop below advancing at rates under 100
  // Hz.
  const std::size_t block = std::size_t(std::max(1, sampleRate / 100));
  std::vector<double> blockPower;
  float peak = 0;
  for (std::size_t start = 0; start < samples.size(); start += block) {
    const std::size_t end = std::min(samples.size(), start + block);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) {
      sum += double(samples[i]) * samples[i];
      peak = std::max(peak, std::fabs(samples[i]));
    }
    blockPower.push_back(sum / double(end - start));
  }
  if (blockPower.empty()) return {};
  // These are powers, not amplitudes, so 40 dB is a factor of 1e-4.
  const double gate = *std::max_element(blockPower.begin(), blockPower.end()) * 1e-4;
  double sum = 0;
  int counted = 0;
  for (double p : blockPower)
    if (p >= gate && p > 0) {
      sum += p;
      ++counted;
    }
  return {toDb(peak), counted ? toDb(std::sqrt(sum / counted)) : -200.0f};
}

void levelClip(std::vector<float>& samples, int sampleRate, Category category) {
  const Level level = measureLevel(samples, sampleRate);
  if (level.peakDb <= -200) return;
  // An Effect at RMS -30 dB and peak -3 dB wants 12 dB, but its headroom is 1.5, so the gain stops
  // at 7.5 dB.
  const float wanted = loudnessWindow(category).targetRmsDb - level.rmsDb;
  const float headroom = kPeakCeilingDb - level.peakDb;
  // Peaky sounds (creaks, rustle, hits) reach their loudness by having their peaks rounded off, up to
  // kMaxLimitingDb; a recipe that needs more is too thin and shows in the clip report.
  const float gain = fromDb(std::min(wanted, headroom + kMaxLimitingDb));
  const float ceiling = fromDb(kPeakCeilingDb), knee = 0.5f * ceiling;
  for (float& s : samples) {
    const float x = std::fabs(s * gain);
    // Linear up to the knee; above it tanh starts with the same slope and flattens out at the
    // ceiling.
    const float y = x <= knee ? x : knee + (ceiling - knee) * std::tanh((x - knee) / (ceiling - knee));
    s = std::copysign(y, s);
  }
}

}  // namespace dh::audio::synth
