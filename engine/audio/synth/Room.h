#pragma once
// A small room: four damped feedback combs in parallel, then two allpasses (the classic Schroeder
// layout). Cheap enough to run over a minute of music at start-up.
#include <vector>

#include "engine/audio/synth/Recipe.h"

namespace dh::audio::synth {

// Adds the room's reverberation of `samples` to them, in place.
void applyRoom(std::vector<float>& samples, const Room& room, int sampleRate);

}  // namespace dh::audio::synth
