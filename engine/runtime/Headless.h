#pragma once
// The runtime with its subsystems as the game and the runner use it without a window: physics, sound
// (silent, or a device when asked), the UI model, the figures' poses.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace dh {

struct HeadlessOptions {
  Runtime::Options runtime;
  bool soundDevice = false;       // play through the sound device instead of keeping sound silent
  bool soundDeviceLater = false;  // the device opens when first used (Mixer::Output::DeviceOnFirstUse)
  bool soundLoopback = false;     // tests that listen: the mix is rendered on request (before soundDevice)
};

class PhysicsScene;
class UiScene;
class AudioScene;

// The runtime with typed handles on its subsystems, which it owns (the handles live as long as it).
struct HeadlessRuntime {
  std::unique_ptr<Runtime> runtime;
  PhysicsScene* physics = nullptr;
  UiScene* ui = nullptr;
  AudioScene* audio = nullptr;

  Runtime* operator->() const { return runtime.get(); }
  Runtime& operator*() const { return *runtime; }
  void reset() { *this = {}; }
};

// The physics scene casts the view ray, the UI's pointers are the input.
HeadlessRuntime makeHeadlessRuntime(const std::vector<const ScriptType*>& types, HeadlessOptions options);

}  // namespace dh
