/*
 * Keeps a sound's playing state and clip position by arithmetic alone, with no audio calls. Being
 * enabled and being in play together decide whether it may start, and changes to either go through
 * one shared check.
 */
#include "engine/audio/Source.h"

#include <cmath>

namespace dh::audio {

Source::Source(const SourceDesc& desc, float clipLength, bool inPlay)
    : clip_(desc.clip),
      length_(clipLength),
      volume_(desc.volume),
      pitch_(desc.pitch),
      loop_(desc.loop),
      playOnEnable_(desc.playOnEnable),
      spatial_(desc.spatial),
      muted_(desc.mute),
      enabled_(desc.enabled),
      inPlay_(inPlay) {
  if (live() && playOnEnable_) play();
}

void Source::play() {
  if (!live()) return;  // a disabled source, or one on a hidden object, cannot be started
  state_ = State::Playing;
  time_ = 0;
  // Counted even when already playing, so a restart from zero can be told from playing on.
  ++starts_;
}

void Source::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void Source::unPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void Source::stop() {
  state_ = State::Stopped;
  time_ = 0;
}

void Source::setEnabled(bool enabled) {
  const bool wasLive = live();
  enabled_ = enabled;
  liveChanged(wasLive);
}

void Source::setInPlay(bool inPlay) {
  const bool wasLive = live();
  inPlay_ = inPlay;
  liveChanged(wasLive);
}

void Source::liveChanged(bool wasLive) {
  // Enabling a source whose object is hidden changes nothing, as it is not live before or after.
  if (wasLive == live()) return;
  if (!live()) stop();
  else if (playOnEnable_) play();
}

void Source::advance(float realDt) {
  if (state_ != State::Playing || realDt <= 0 || pitch_ <= 0) return;
  time_ += realDt * pitch_;
  if (time_ < length_) return;
  // Keeps the overshoot: in a 2 s clip, 2.1 s wraps to 0.1 s.
  if (loop_ && length_ > 0) time_ = std::fmod(time_, length_);
  else stop();
}

}  // namespace dh::audio
