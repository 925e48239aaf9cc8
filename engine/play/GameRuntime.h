#pragma once
// The game's runtime for one way of running it: the scene and seed of the options, preferences in the
// player's store only when playing (screenshots and benchmarks keep them in memory unless --prefs is
// given), sound on the device only when playing.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/play/GameOptions.h"

namespace dh {

std::unique_ptr<Runtime> makeGameRuntime(const std::vector<const ScriptType*>& types, const GameOptions& options);

}  // namespace dh
