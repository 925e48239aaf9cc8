#pragma once
// The runtime with its subsystems as the game and the runner use it without a window: physics, sound
// (silent, or a device when asked), the UI model, the figures' poses.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace dh {

struct HeadlessOptions {
  Runtime::Options runtime;
  bool soundDevice = false;  // play through the sound device instead of keeping sound silent
  bool soundLoopback = false;  // tests that listen: the mix is rendered on request (before soundDevice)
};

std::unique_ptr<Runtime> makeHeadlessRuntime(const std::vector<const ScriptType*>& types, HeadlessOptions options);

}  // namespace dh
