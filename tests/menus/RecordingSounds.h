#pragma once
// Sound sources for the menu tests, with the state rules of the engine's sound sources (play from the
// beginning, pause and resume where it stopped, mute, enable and play-when-enabled) and a clock that runs
// on real time. No output.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "platform/SoundSource.h"

namespace dh::test {

class RecordingSource final : public SoundSource {
 public:
  explicit RecordingSource(const SoundDesc& d)
      : clip_(d.clip), pitch_(d.pitch), loop_(d.loop), muted_(d.mute), enabled_(d.enabled),
        playOnEnable_(d.playOnEnable) {
    if (enabled_ && playOnEnable_) play();
  }
  void play() override { state_ = enabled_ ? State::Playing : State::Stopped, time_ = 0, ++starts; }
  void pause() override {
    if (state_ == State::Playing) state_ = State::Paused;
  }
  void unPause() override {
    if (state_ == State::Paused) state_ = State::Playing;
  }
  void stop() override { state_ = State::Stopped, time_ = 0; }
  bool isPlaying() const override { return state_ == State::Playing; }
  bool muted() const override { return muted_; }
  void setMuted(bool m) override { muted_ = m; }
  float pitch() const override { return pitch_; }
  void setPitch(float p) override { pitch_ = p; }
  bool loop() const override { return loop_; }
  void setLoop(bool l) override { loop_ = l; }
  bool enabled() const override { return enabled_; }
  void setEnabled(bool on) override {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) stop();
    else if (playOnEnable_) play();
  }
  bool playOnEnable() const override { return playOnEnable_; }
  const std::string& clipName() const override { return clip_; }
  float clipLength() const override { return 60; }
  float playbackTime() const override { return time_; }

  void advance(float realDt) {
    if (state_ == State::Playing) time_ += realDt * pitch_;
  }
  int starts = 0;  // plays from the beginning, counting those by play-when-enabled

 private:
  enum class State { Stopped, Playing, Paused };
  std::string clip_;
  float pitch_;
  bool loop_, muted_, enabled_, playOnEnable_;
  State state_ = State::Stopped;
  float time_ = 0;
};

class RecordingSounds final : public Subsystem {
 public:
  void attach(const SceneParts& scene) override {
    for (Object* o : scene.objects)
      if (o->soundDesc) {
        sources_.push_back(std::make_unique<RecordingSource>(*o->soundDesc));
        o->sound_ = sources_.back().get();
      }
  }
  void detachAll() override { sources_.clear(); }
  void afterScripts(float, float realDt) override {
    for (auto& s : sources_) s->advance(realDt);
  }

 private:
  std::vector<std::unique_ptr<RecordingSource>> sources_;
};

}  // namespace dh::test
