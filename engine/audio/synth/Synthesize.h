#pragma once
// Renders a recipe into a clip: every layer's hits, the room, the loop fold, the levelling.
#include "engine/audio/Clip.h"
#include "engine/audio/synth/Recipe.h"

namespace dh::audio::synth {

constexpr int kClipRate = 22050;

Clip synthesize(const Recipe& recipe, int sampleRate = kClipRate);

}  // namespace dh::audio::synth
