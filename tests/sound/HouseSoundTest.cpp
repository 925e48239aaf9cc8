// Every sound source of the house has a clip and is heard through OpenAL when played, each on its own
// with the listener beside it. The scripts are made and started, but no frame runs, so nothing of the
// game's own stops or mutes a source meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SoundRoom.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

namespace dh::test {
namespace {

TEST(HouseSound, EverySourceIsHeardWhenPlayed) {
  HeadlessOptions options;
  options.runtime.scenePath = DH_SOURCE_DIR "/scenes/house.json";
  options.soundLoopback = true;
  auto rt = makeHeadlessRuntime(game::scriptTypes(), options);
  rt->load();
  AudioScene& sound = *rt.audio;

  std::vector<Object*> sources;
  for (const auto& o : rt->objects())
    if (o->sound()) sources.push_back(o.get());
  ASSERT_FALSE(sources.empty()) << "the house's sounds have their sources";

  for (Object* o : sources) o->sound()->stop();
  for (Object* o : sources) {
    SCOPED_TRACE(o->path() + " playing " + o->sound()->clipName());
    SoundSource& s = *o->sound();
    if (!o->activeInHierarchy()) o->setActive(true);  // shown as its scene part would show it
    s.setEnabled(true);
    s.setMuted(false);
    sound.mixer().setListener(o->position() + Vec3(0, 0, -0.5f), Quat(1, 0, 0, 0));
    s.play();
    // Made in the background: wait for the clip, then listen to a tenth of a second of it.
    float heard = 0;
    for (int tries = 0; tries < 3000 && heard < 1e-3f; ++tries) {
      sound.mixer().present();
      const std::vector<float> mix = sound.mixer().render(audio::Mixer::kLoopbackRate / 10);
      heard = rms(mix);
      if (heard < 1e-3f) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(heard, 1e-3f);
    s.stop();
    sound.mixer().present();
    sound.mixer().render(audio::Mixer::kLoopbackRate / 20);  // let it fall silent before the next one
  }
}

}  // namespace
}  // namespace dh::test
