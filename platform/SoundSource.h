#pragma once
// A sound source as scripts see it: one clip on one scene object.
//
// Semantics the game relies on:
// - play() starts the clip from its beginning (also when it is playing or paused);
// - pause() holds a playing clip where it is; unPause() resumes a paused clip and does nothing otherwise;
// - isPlaying() is true while the clip sounds or would sound (a muted clip still "plays"), false when
//   paused, stopped, finished (non-looping) or disabled;
// - a disabled source is stopped; enabling a source that is set to play when enabled starts it;
// - sound runs on real time, not game time: a time scale of 0 does not hold a clip back.
#include <string>

#include "platform/Math.h"

namespace dh {

class SoundSource {
 public:
  virtual ~SoundSource() = default;

  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void unPause() = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;

  virtual bool muted() const = 0;
  virtual void setMuted(bool muted) = 0;
  virtual float pitch() const = 0;
  virtual void setPitch(float pitch) = 0;
  virtual bool loop() const = 0;
  virtual void setLoop(bool loop) = 0;

  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual bool playOnEnable() const = 0;

  virtual const std::string& clipName() const = 0;
  virtual float clipLength() const = 0;    // seconds at pitch 1
  virtual float playbackTime() const = 0;  // seconds into the clip
};

// A sound that started from its beginning (a play, or a start on being enabled or shown), and where its
// object stood when the frame ended. `spatial`: heard from there; otherwise heard the same everywhere.
struct StartedSound {
  const SoundSource* source;
  Vec3 position;
  bool spatial;
};

}  // namespace dh
