#pragma once
// A mono clip of float samples in [-1, 1].
#include <vector>

namespace dh::audio {

struct Clip {
  int sampleRate = 22050;
  std::vector<float> samples;
  float seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

}  // namespace dh::audio
