/*
 * Turns a recipe into a finished clip. Each layer is expanded into hits with their own start,
 * pitch, gain and vowel, and each hit is added to one shared buffer that is longer than the clip.
 * The room then runs over the whole buffer, the part past the end is folded back for loops or
 * dropped otherwise, and levelling comes last. Randomness is seeded from the recipe's name, so
 * renaming a clip changes its random details.
 */
#include "engine/audio/synth/Synthesize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Level.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Random.h"
#include "engine/audio/synth/Room.h"

namespace dh::audio::synth {
namespace {

constexpr int kControlPeriod = 16;    // samples between pitch and filter updates
constexpr float kTailSeconds = 3.0f;  // room for hits and echoes that run past the end
constexpr float kWobbleRate = 6.0f;   // Hz of the random pitch drift

// FNV-1a: the same seed from a clip's name on every platform.
std::uint64_t seedOf(const std::string& name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

struct Formant {
  float hz, gain, q;
};
using Vowel = std::array<Formant, 3>;

Vowel vowel(char c) {
  switch (c) {
    case 'a': return {{{800, 1.0f, 8}, {1150, 0.6f, 9}, {2800, 0.25f, 12}}};
    case 'e': return {{{400, 1.0f, 6}, {2000, 0.5f, 12}, {2550, 0.3f, 12}}};
    case 'i': return {{{300, 1.0f, 5}, {2300, 0.4f, 12}, {3000, 0.3f, 12}}};
    case 'o': return {{{450, 1.0f, 6}, {800, 0.6f, 8}, {2830, 0.15f, 12}}};
    default: return {{{325, 1.0f, 5}, {700, 0.5f, 7}, {2530, 0.1f, 12}}};  // 'u'
  }
}

// Smooth random drift in [-1, 1]: cosine steps between random targets.
class Drift {
 public:
  // random_ must stay declared before from_ and to_, because members are initialised in
  // declaration order and both draw from it.
  explicit Drift(std::uint64_t seed) : random_(seed), from_(random_.signedUnit()), to_(random_.signedUnit()) {}
  float at(float seconds) {
    const float x = seconds * kWobbleRate;
    // Catches up over skipped steps; it cannot go back, so callers must pass times that do not
    // decrease.
    while (x >= float(step_ + 1)) {
      from_ = to_;
      to_ = random_.signedUnit();
      ++step_;
    }
    const float f = x - float(step_);
    // At f = 0 the sine is 1 and s is 0; at f = 1 the sine is -1 and s is 1.
    const float s = 0.5f - 0.5f * sineOf(0.25f + 0.5f * f);  // 0 → 1 along half a cosine
    return from_ + (to_ - from_) * s;
  }

 private:
  Random random_;
  float from_, to_;
  int step_ = 0;
};

struct Hit {
  float start, semitones, gain;
  char vowel;
};

void renderHit(const Layer& layer, const Hit& hit, std::uint64_t seed, float rate, std::vector<float>& out) {
  const auto first = std::size_t(std::max(0.0f, hit.start) * rate);
  const auto count = std::size_t(layer.dur * rate);
  // Also keeps the subtraction below from wrapping round.
  if (first >= out.size()) return;
  const std::size_t n = std::min(count, out.size() - first);

  Oscillator osc(layer.wave, rate, seed);
  // A different seed from the oscillator's, so the drift does not follow the same random sequence
  // as the noise.
  Drift drift(seed ^ 0xD1F7);
  Biquad filter;
  std::array<Biquad, 3> formants;
  const Vowel v = vowel(hit.vowel);
  if (hit.vowel)
    for (int k = 0; k < 3; ++k) formants[k].set(Filter::BandPass, v[k].hz, v[k].q, rate);
  // Needed even though the loop can set the filter too: without a sweep the loop never does.
  filter.set(layer.filter, layer.cutoff, layer.q, rate);

  const float shift = std::exp2(hit.semitones / 12.0f);
  const float f0 = layer.freq * shift, f1 = (layer.freqEnd > 0 ? layer.freqEnd : layer.freq) * shift;
  const float c0 = layer.cutoff, c1 = layer.cutoffEnd > 0 ? layer.cutoffEnd : layer.cutoff;
  // Per-sample factor whose product falls to 1/e after `decay` seconds; 1 means no decay.
  const float decayStep = layer.decay > 0 ? std::exp(-1.0f / (layer.decay * rate)) : 1.0f;

  // The minimum of one sample avoids dividing by zero and lets an attack of 0 start at full gain.
  const float invAttack = 1.0f / std::max(1.0f, layer.attack * rate);
  const float invRelease = 1.0f / std::max(1.0f, layer.release * rate);
  // Ratios from start to end, raised to the elapsed fraction below: 440 to 880 Hz gives 2, so
  // halfway the pitch is 440 * 2^0.5, about 622 Hz.
  const float glide = f1 / f0, sweep = c1 / c0;
  const bool formant = hit.vowel != '\0';

  float step = osc.stepFor(f0), decayed = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = float(i) / rate;
    // Runs at i = 0 as well, so drift and vibrato shape the pitch from the first sample; the
    // costly pow and exp2 calls are shared by 16 samples.
    if (i % kControlPeriod == 0) {
      const float along = layer.dur > 0 ? t / layer.dur : 0.0f;
      float semis = layer.wobble != 0 ? layer.wobble * drift.at(t) : 0.0f;
      if (layer.vibrato != 0) semis += layer.vibrato * sineOf(layer.vibratoRate * t);
      step = osc.stepFor(f0 * std::pow(glide, along) * std::exp2(semis / 12.0f));
      if (sweep != 1.0f) filter.set(layer.filter, c0 * std::pow(sweep, along), layer.q, rate);
    }
    float s = osc.next(step);
    if (formant) s = formants[0](s) * v[0].gain + formants[1](s) * v[1].gain + formants[2](s) * v[2].gain;
    s = filter(s);
    // The release counts down from `count`, not `n`, so a hit cut short by the buffer's end keeps
    // its planned fade. Using i + 1 keeps the first sample from being silenced by the attack.
    float env = std::min(1.0f, float(i + 1) * invAttack) * std::min(1.0f, float(count - i) * invRelease) * decayed;
    // The quarter-turn offset starts the tremolo at full gain; it dips to 1 - tremolo half a cycle
    // later.
    if (layer.tremolo > 0) env *= 1.0f - layer.tremolo * (0.5f - 0.5f * sineOf(layer.tremoloRate * t + 0.25f));
    out[first + i] += s * env * hit.gain;
    decayed *= decayStep;
  }
}

void renderLayer(const Layer& layer, std::uint64_t seed, float rate, std::vector<float>& out) {
  // Each hit draws jitter, detune, accent and its own seed in that order, even when the amounts
  // are 0. Changing one amount thus leaves the other draws alone, while reordering them alters
  // every clip that uses them.
  Random random(seed);
  for (int i = 0; i < std::max(1, layer.repeat); ++i) {
    Hit hit;
    hit.start = layer.at + float(i) * layer.every + layer.jitter * random.signedUnit();
    hit.semitones = (layer.notes.empty() ? 0.0f : layer.notes[std::size_t(i) % layer.notes.size()]) +
                    layer.detune * random.signedUnit();
    // With gain 1 and accent 0.4, hits land between 0.6 and 1.
    hit.gain = layer.gain * (1.0f - layer.accent * random.unit());
    hit.vowel = layer.vowels.empty() ? '\0' : layer.vowels[std::size_t(i) % layer.vowels.size()];
    renderHit(layer, hit, random.next(), rate, out);
  }
}

}  // namespace

Clip synthesize(const Recipe& recipe, int sampleRate) {
  const auto length = std::size_t(std::lround(recipe.seconds * float(sampleRate)));
  std::vector<float> buffer(length + std::size_t(kTailSeconds * float(sampleRate)), 0.0f);
  const std::uint64_t seed = seedOf(recipe.name);
  // Layers share one seed, so the same hit number in two layers gets the same draws, and equal
  // jitter shifts both together.
  for (const Layer& layer : recipe.layers) renderLayer(layer, seed, float(sampleRate), buffer);
  applyRoom(buffer, recipe.room, sampleRate);

  Clip clip;
  clip.sampleRate = sampleRate;
  clip.samples.assign(buffer.begin(), buffer.begin() + std::ptrdiff_t(length));
  if (recipe.loop) {
    // The modulo wraps as often as needed: a 1 second loop takes its 3 second tail in three
    // passes.
    for (std::size_t i = length; i < buffer.size(); ++i) clip.samples[i % length] += buffer[i];
  } else {
    // A short fade so that a clip cut at its end does not click.
    const std::size_t fade = std::min(length, std::size_t(sampleRate / 200));
    for (std::size_t i = 0; i < fade; ++i) clip.samples[length - 1 - i] *= float(i) / float(fade);
  }
  // Must follow the fold, which can raise peaks and loudness.
  levelClip(clip.samples, sampleRate, recipe.category);
  return clip;
}

}  // namespace dh::audio::synth
