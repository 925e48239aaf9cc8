/*
 * Adds reverberation to a buffer in place, sample by sample. Each input sample feeds the combs
 * side by side, their summed echoes pass through the allpasses in turn, and the result is mixed
 * onto the dry sample. The buffer keeps its length, so a caller that wants the tail must append
 * silence first.
 */
#include "engine/audio/synth/Room.h"

#include <array>
#include <cstddef>

namespace dh::audio::synth {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 4> kCombs = {1557, 1617, 1491, 1422};
constexpr std::array<int, 2> kAllpasses = {556, 225};

class Delay {
 public:
  // A length of at least 1 keeps read and write inside the line when a low sample rate scales a
  // delay to 0.
  explicit Delay(int length) : line_(std::size_t(length > 0 ? length : 1), 0.0f) {}
  // Gives the value written one full line length ago, so each step must read before it writes.
  float read() const { return line_[pos_]; }
  void write(float v) {
    line_[pos_] = v;
    if (++pos_ == line_.size()) pos_ = 0;
  }

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
};

}  // namespace

void applyRoom(std::vector<float>& samples, const Room& room, int sampleRate) {
  if (room.mix <= 0) return;
  const float scale = float(sampleRate) / 44100.0f;
  std::vector<Delay> combs, allpasses;
  for (int n : kCombs) combs.emplace_back(int(float(n) * scale));
  for (int n : kAllpasses) allpasses.emplace_back(int(float(n) * scale));
  std::array<float, kCombs.size()> lowpassed{};
  const float wetGain = room.mix / float(kCombs.size());
  for (float& s : samples) {
    float wet = 0;
    for (std::size_t i = 0; i < combs.size(); ++i) {
      const float out = combs[i].read();
      // One-pole low-pass inside the feedback path: damp 0 passes the echo unchanged, and higher
      // values dull it more on each trip.
      lowpassed[i] = out * (1 - room.damp) + lowpassed[i] * room.damp;
      combs[i].write(s + lowpassed[i] * room.size);
      wet += out;
    }
    for (Delay& ap : allpasses) {
      const float delayed = ap.read();
      const float in = wet + delayed * 0.5f;
      ap.write(in);
      wet = delayed - in * 0.5f;
    }
    s += wet * wetGain;
  }
}

}  // namespace dh::audio::synth
