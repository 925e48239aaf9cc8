#pragma once
// One sound source as the game sees it. Its logical state (playing, paused, stopped, the position in
// the clip, pitch, mute, loop, enabled) is the truth: the mixer advances it with real frame time and
// only mirrors it to a device, so a run reads the same with or without sound output.
#include <string>

#include "platform/Math.h"
#include "platform/SoundSource.h"

namespace dh::audio {

// What the scene's `sound` component sets.
struct SourceDesc {
  std::string clip{};
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool spatial = false;
  bool mute = false;
  bool enabled = true;
};

class Source final : public SoundSource {
 public:
  enum class State { Stopped, Playing, Paused };

  // `inPlay`: whether its object is shown in the hierarchy. A source that is enabled, in play and set to
  // play when enabled starts at once, as the scene comes up.
  Source(const SourceDesc& desc, float clipLength, bool inPlay = true);

  void play() override;
  void pause() override;
  void unPause() override;
  void stop() override;
  bool isPlaying() const override { return state_ == State::Playing; }

  bool muted() const override { return muted_; }
  void setMuted(bool muted) override { muted_ = muted; }
  float pitch() const override { return pitch_; }
  void setPitch(float pitch) override { pitch_ = pitch; }
  bool loop() const override { return loop_; }
  void setLoop(bool loop) override { loop_ = loop; }

  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;
  bool playOnEnable() const override { return playOnEnable_; }

  const std::string& clipName() const override { return clip_; }
  float clipLength() const override { return length_; }
  float playbackTime() const override { return time_; }

  // Its object was shown or hidden: out of play it is stopped and cannot start, as when disabled.
  void setInPlay(bool inPlay);
  // Real seconds since the last advance; the clip moves by realDt × pitch (a negative pitch holds it).
  void advance(float realDt);

  State state() const { return state_; }
  bool live() const { return enabled_ && inPlay_; }
  // Counts the starts from the beginning, so that a follower can tell a fresh play() from playing on.
  unsigned starts() const { return starts_; }
  float volume() const { return volume_; }
  bool spatial() const { return spatial_; }
  Vec3 position() const { return position_; }
  void setPosition(Vec3 position) { position_ = position; }

 private:
  // Stops a source that left play; starts a play-on-enable one that came into it.
  void liveChanged(bool wasLive);

  std::string clip_;
  float length_;
  float volume_;
  float pitch_;
  bool loop_, playOnEnable_, spatial_, muted_, enabled_, inPlay_;
  State state_ = State::Stopped;
  float time_ = 0;
  unsigned starts_ = 0;
  Vec3 position_{0.0f};
};

}  // namespace dh::audio
