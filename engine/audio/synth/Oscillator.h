#pragma once
// The waves of a layer. Phase runs in [0, 1); saw and square are smoothed at their jumps (polyBLEP)
// so that high notes at 22 kHz do not alias into grit.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/synth/Random.h"
#include "engine/audio/synth/Recipe.h"

namespace dh::audio::synth {

// sin(2π·phase) from a table, for a phase in [0, 1): the synthesiser's hottest call.
inline float sineOfUnit(float phase) {
  constexpr int kSize = 2048;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = float(std::sin(2.0 * std::numbers::pi * i / kSize));
    return t;
  }();
  const float x = phase * kSize;
  const int i = int(x);
  const float f = x - float(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

// sin(2π·phase) for any phase.
inline float sineOf(float phase) { return sineOfUnit(phase - std::floor(phase)); }

class Oscillator {
 public:
  Oscillator(Wave wave, float sampleRate, std::uint64_t seed) : wave_(wave), rate_(sampleRate), random_(seed) {}

  // The phase step for `hz` (for Dust: impulses per second), held below Nyquist.
  float stepFor(float hz) const { return std::min(hz / rate_, 0.5f); }

  // One sample, the phase moving by `dt` (from stepFor).
  float next(float dt) {
    float out = 0;
    switch (wave_) {
      case Wave::Sine: out = sineOfUnit(phase_); break;
      case Wave::Triangle: out = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f; break;
      case Wave::Saw: out = 2.0f * phase_ - 1.0f - blep(phase_, dt); break;
      case Wave::Square:
        out = (phase_ < 0.5f ? 1.0f : -1.0f) + blep(phase_, dt) - blep(std::fmod(phase_ + 0.5f, 1.0f), dt);
        break;
      case Wave::Noise: out = random_.signedUnit(); break;
      // Impulses scaled by the square root of their spacing, so that their RMS matches the other waves'.
      case Wave::Pulse: out = phase_ + dt >= 1.0f ? 0.5f * std::sqrt(1.0f / dt) : 0.0f; break;
      case Wave::Dust:
        out = random_.unit() < dt ? (random_.unit() < 0.5f ? -0.5f : 0.5f) * std::sqrt(1.0f / dt) : 0.0f;
        break;
    }
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return out;
  }

 private:
  static float blep(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }

  Wave wave_;
  float rate_;
  Random random_;
  float phase_ = 0;
};

}  // namespace dh::audio::synth
