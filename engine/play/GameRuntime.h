#pragma once
// The game's runtime for one way of running it: the scene and seed of the options, preferences in the
// player's store only when playing (screenshots and benchmarks keep them in memory unless --prefs is
// given), sound on the device only when playing.
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/play/GameOptions.h"
#include "engine/play/StartupTimes.h"
#include "engine/runtime/Headless.h"

namespace dh {

HeadlessRuntime makeGameRuntime(const std::vector<const ScriptType*>& types, const GameOptions& options);

// The runtime made and loaded (for a screen of options.size) on a thread of its own, so that the scene
// loads while the caller opens its window or GL context, which takes the driver tens of milliseconds.
// get() gives the runtime, or throws what loading threw (a SceneError for a scene that does not load).
// `times` (marked "scene" when the load ends) must outlive the future.
std::future<HeadlessRuntime> loadGameRuntime(const std::vector<const ScriptType*>& types, GameOptions options,
                                             StartupTimes& times);

}  // namespace dh
