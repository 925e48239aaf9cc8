#pragma once
// The OpenAL side of the mixer: one device and context, one AL source per game source (made when it
// first plays), one AL buffer per clip shared by every source that plays it. It only follows the
// sources' logical state; it never decides anything the game can read.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Source.h"
#include "platform/Math.h"

namespace dh::audio {

class AlOutput {
 public:
  // The default output device, or null when none opens.
  static std::unique_ptr<AlOutput> openDevice();
  // A device with no driver and no clock that renders the mix on request, or null without ALC_SOFT_loopback.
  static std::unique_ptr<AlOutput> openLoopback(int sampleRate);
  ~AlOutput();
  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;

  // World space is left-handed (z forward); OpenAL's is right-handed (−z forward): z is negated.
  void setListener(Vec3 position, Quat rotation);
  // Brings voice `index` in line with the source's state, pitch, gain, loop flag and position.
  void follow(std::size_t index, const Source& source, ClipLibrary& clips);
  void dropVoices();
  // Loopback only: the next `frames` stereo frames of the mix, interleaved, into `out`.
  void render(float* out, int frames);

 private:
  struct Voice {
    ALuint id = 0;
    unsigned starts = 0;
    Source::State state = Source::State::Stopped;
  };
  using RenderFn = LPALCRENDERSAMPLESSOFT;

  AlOutput(ALCdevice* device, ALCcontext* context, RenderFn render);
  static std::unique_ptr<AlOutput> withContext(ALCdevice* device, const ALCint* attributes, RenderFn render);
  ALuint bufferFor(const std::string& clipName, ClipLibrary& clips);
  bool startVoice(Voice& voice, const Source& source, ClipLibrary& clips);

  ALCdevice* device_;
  ALCcontext* context_;
  RenderFn render_;
  std::vector<Voice> voices_;
  std::map<std::string, ALuint, std::less<>> buffers_;
  bool reportedNoSources_ = false;
};

}  // namespace dh::audio
