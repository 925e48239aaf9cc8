/*
 * Fills in a silent, memory-only source for each scene object that has a sound description but no
 * source yet. The object receives a plain pointer, while owned_ holds the lifetime. Those pointers
 * are therefore valid only until detachAll() empties the list.
 */
#include "tests/interaction/StandInSounds.h"

#include "engine/core/Object.h"
#include "platform/SoundSource.h"

namespace dh::test {
namespace {

class StandInSound final : public SoundSource {
 public:
  explicit StandInSound(const SoundDesc& d)
      : clip_(d.clip), pitch_(d.pitch), loop_(d.loop), muted_(d.mute), enabled_(d.enabled),
        playOnEnable_(d.playOnEnable) {}
  // Playing on a disabled source leaves it silent. Once set, the flag does not run out with time;
  // it lasts until pause, stop or a disable clears it.
  void play() override { playing_ = enabled_; }
  void pause() override { playing_ = false; }
  void unPause() override {}
  void stop() override { playing_ = false; }
  bool isPlaying() const override { return playing_; }
  bool muted() const override { return muted_; }
  void setMuted(bool m) override { muted_ = m; }
  float pitch() const override { return pitch_; }
  void setPitch(float p) override { pitch_ = p; }
  bool loop() const override { return loop_; }
  void setLoop(bool l) override { loop_ = l; }
  bool enabled() const override { return enabled_; }
  void setEnabled(bool e) override {
    // Enabling a source that is already enabled must change nothing, or one that had been stopped
    // would start again through playOnEnable_.
    if (e == enabled_) return;
    enabled_ = e;
    playing_ = e && playOnEnable_;
  }
  bool playOnEnable() const override { return playOnEnable_; }
  const std::string& clipName() const override { return clip_; }
  float clipLength() const override { return 1; }
  float playbackTime() const override { return 0; }

 private:
  std::string clip_;
  float pitch_;
  bool loop_, muted_, enabled_, playOnEnable_, playing_ = false;
};

}  // namespace

void StandInSounds::attach(const SceneParts& scene) {
  // Storing the pointer as shared_ptr<void> keeps the deleter of the concrete type, so clearing
  // the list still destroys each StandInSound properly.
  auto keep = [this](auto p) {
    owned_.push_back(p);
    return p.get();
  };
  for (Object* o : scene.objects)
    if (o->soundDesc && !o->sound_) o->sound_ = keep(std::make_shared<StandInSound>(*o->soundDesc));
}

void StandInSounds::detachAll() { owned_.clear(); }

}  // namespace dh::test
