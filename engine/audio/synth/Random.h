#pragma once
// A small seeded generator: every clip comes out the same on every run and every machine.
#include <cstdint>

namespace dh::audio::synth {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t next() {  // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  float unit() { return float(next() >> 40) / float(1 << 24); }  // [0, 1)
  float signedUnit() { return unit() * 2.0f - 1.0f; }            // [-1, 1)

 private:
  std::uint64_t state_;
};

}  // namespace dh::audio::synth
