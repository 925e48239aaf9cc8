/*
 * Filters a signal one sample at a time. A call to set turns kind, frequency and Q into normalised
 * coefficients, which the call operator applies together with two stored state values. set leaves
 * that state alone, so a caller can move the cutoff in mid-sound.
 */
#pragma once
// Second-order filters (the usual cookbook forms), transposed direct form II.
#include <cmath>
#include <numbers>

#include "engine/audio/synth/Recipe.h"

namespace dh::audio::synth {

class Biquad {
 public:
  void set(Filter kind, float hz, float q, float sampleRate) {
    const float nyquistSafe = 0.45f * sampleRate;
    // At 22050 Hz the upper bound is 9922.5 Hz, so a cutoff of 12000 is pulled down to that.
    const float w = 2.0f * std::numbers::pi_v<float> * std::fmin(std::fmax(hz, 10.0f), nyquistSafe) / sampleRate;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    float b0 = 1, b1 = 0, b2 = 0;
    switch (kind) {
      // clang-format off
      case Filter::None: b0_ = 1; b1_ = b2_ = a1_ = a2_ = 0; return;
      case Filter::LowPass: b0 = b2 = (1 - cw) / 2; b1 = 1 - cw; break;
      case Filter::HighPass: b0 = b2 = (1 + cw) / 2; b1 = -(1 + cw); break;
      case Filter::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB at the centre
        // clang-format on
    }
    const float a0 = 1 + alpha;
    // clang-format off
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * cw / a0; a2_ = (1 - alpha) / a0;
    // clang-format on
  }
  float operator()(float x) {
    const float y = b0_ * x + z1_;
    // Needs z2_ from the previous sample, so it must run before the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

}  // namespace dh::audio::synth
