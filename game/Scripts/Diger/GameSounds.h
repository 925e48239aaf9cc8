#pragma once
// The groups of sound sources that the options, the pause and the ending act on together.
#include <array>

#include "game/Scripts/Diger/Raycasthit.h"

namespace dh {

// The music switch's sources.
inline std::array<Ref<SoundSource>, 4> musicSources(const Raycasthit& rh) {
  return {rh.EndSound, rh.MainSound, rh.GameSound, rh.GameSound2};
}

}  // namespace dh
