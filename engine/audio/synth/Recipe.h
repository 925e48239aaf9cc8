#pragma once
// A clip described as data: layers of simple voices, mixed, given a room and levelled.
// One layer is one sound repeated `repeat` times; everything a clip needs is a handful of layers.
#include <string>
#include <vector>

namespace dh::audio::synth {

// clang-format off
enum class Wave : unsigned char {
  Sine, Triangle, Saw, Square,
  Noise,  // white noise
  Pulse,  // one-sample impulses at `freq`: a voice or a stick-slip creak once filtered
  Dust,   // impulses at random times, `freq` per second on average: crackle, grain, rustle
};
// clang-format on
enum class Filter : unsigned char { None, LowPass, HighPass, BandPass };
// Loudness classes: each is levelled to its own target and checked against its own window.
enum class Category : unsigned char { Effect, Music, Stinger };  // Music covers ambience too

struct Layer {
  Wave wave = Wave::Sine;
  float at = 0;       // seconds from the clip's start to the first hit
  float dur = 1;      // seconds one hit lasts
  float freq = 440;   // Hz
  float freqEnd = 0;  // Hz reached at the end of a hit (exponential glide); 0 holds `freq`
  float gain = 1;
  float attack = 0.002f;  // linear rise, seconds
  float decay = 0;        // exponential decay time constant, seconds; 0 = none
  float release = 0.01f;  // linear fade before the hit ends, seconds
  Filter filter = Filter::None;
  float cutoff = 1000;  // Hz; band centre for BandPass
  float cutoffEnd = 0;  // Hz at the end of a hit; 0 holds `cutoff`
  float q = 0.707f;
  float vibrato = 0, vibratoRate = 5;  // semitones, Hz
  float tremolo = 0, tremoloRate = 4;  // depth 0..1, Hz
  float wobble = 0;                    // slow random pitch drift, semitones: creaks and ghosts never hold still
  int repeat = 1;
  float every = 0;             // seconds between hits
  float jitter = 0;            // random shift of each hit, ± seconds
  float detune = 0;            // random pitch of each hit, ± semitones
  float accent = 0;            // random loss of gain of each hit, 0..1
  std::vector<float> notes{};  // semitones added to `freq`, one per hit, cycled
  std::string vowels{};        // formants from "aeiou", one vowel per hit, cycled; empty = none
};

struct Room {
  float mix = 0;      // wet level
  float size = 0.8f;  // comb feedback: longer tails as it nears 1
  float damp = 0.3f;  // high frequencies die sooner as it grows
};

struct Recipe {
  std::string name;
  Category category = Category::Effect;
  float seconds = 1;
  bool loop = false;  // the tail past `seconds` is folded onto the start, so the clip loops without a seam
  Room room{};
  std::vector<Layer> layers;
};

// The game's clip library, one recipe per clip.
const std::vector<Recipe>& gameRecipes();

}  // namespace dh::audio::synth
