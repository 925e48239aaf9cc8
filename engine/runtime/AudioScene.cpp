#include "engine/runtime/AudioScene.h"

#include <algorithm>
#include <stdexcept>

namespace dh {
namespace {

audio::SourceDesc sourceDesc(const SoundDesc& d) {
  return {.clip = d.clip,
          .volume = d.volume,
          .pitch = d.pitch,
          .loop = d.loop,
          .playOnEnable = d.playOnEnable,
          .spatial = d.spatial,
          .mute = d.mute,
          .enabled = d.enabled};
}

}  // namespace

AudioScene::AudioScene(Runtime& rt, audio::Mixer::Output output) : rt_(rt), mixer_(audio::Mixer::create(output)) {}

void AudioScene::attach(const SceneParts& scene) {
  for (Object* o : scene.objects) {
    if (!o->soundDesc) continue;
    try {
      audio::Source& s = mixer_->createSource(sourceDesc(*o->soundDesc), o->activeInHierarchy());
      s.setPosition(o->position());
      placed_.push_back({o, &s, s.starts()});  // what plays as the scene comes up is no news
      o->sound_ = &s;
    } catch (const std::out_of_range& e) {
      detachAll();
      throw std::runtime_error("object '" + o->path() + "': sound: " + e.what());
    }
  }
  // What plays as the scene comes up is made first, then everything else the scene can play.
  std::vector<const Placed*> order;
  for (const Placed& p : placed_) order.push_back(&p);
  std::stable_partition(order.begin(), order.end(), [](const Placed* p) { return p->source->isPlaying(); });
  for (const Placed* p : order) mixer_->prefetch(p->source->clipName());
}

// The objects may be gone already (a scene that failed to load): nothing here touches them.
void AudioScene::detachAll() {
  placed_.clear();
  mixer_->clear();
}

void AudioScene::shownChanged(Object&) {
  for (const Placed& p : placed_) p.source->setInPlay(p.object->activeInHierarchy());
}

void AudioScene::beforeScripts(float, float realDt) { mixer_->advance(realDt); }

void AudioScene::afterScripts(float, float) {
  std::vector<StartedSound> started;
  for (Placed& p : placed_) {
    if (p.source->spatial()) p.source->setPosition(p.object->position());
    if (p.source->starts() == p.starts) continue;
    p.starts = p.source->starts();
    started.push_back({p.source, p.object->position(), p.source->spatial()});
  }
  rt_.setSoundsStarted(std::move(started));
  if (const SceneObject* camera = rt_.mainCamera()) mixer_->setListener(camera->position(), camera->rotation());
  mixer_->present();
}

}  // namespace dh
