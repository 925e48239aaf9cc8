#pragma once
// The scene's sound: a sound source for every object whose scene entry has a `sound`, in play while its
// object is shown, with clocks on real time (the time scale never holds a clip back); spatial sources
// are heard from where their objects are and the listener is the main camera. At the end of each frame
// it tells the runtime which sources started in it.
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subsystem.h"

namespace dh {

class AudioScene final : public Subsystem {
 public:
  // A Device output with no device found runs silent (the mixer says so in one line).
  AudioScene(Runtime& rt, audio::Mixer::Output output);

  void attach(const SceneParts& scene) override;
  void detachAll() override;
  void shownChanged(Object& o) override;
  void beforeScripts(float dt, float realDt) override;
  void afterScripts(float dt, float realDt) override;

  audio::Mixer& mixer() { return *mixer_; }

 private:
  struct Placed {
    Object* object;
    audio::Source* source;
    unsigned starts;  // the source's starts already told
  };

  Runtime& rt_;
  std::unique_ptr<audio::Mixer> mixer_;
  std::vector<Placed> placed_;
};

}  // namespace dh
