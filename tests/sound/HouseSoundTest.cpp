// Every sound source of the house has a clip and is heard through OpenAL when played, each on its own
// with the listener beside it. The scripts are made and started, but no frame runs, so nothing of the
// game's own stops or mutes a source meanwhile.
#include <gtest/gtest.h>

#include "SoundRoom.h"

namespace dh::test {
namespace {

TEST(HouseSound, EverySourceIsHeardWhenPlayed) {
  HeadlessRuntime rt = houseOnLoopback();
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
    // Made in the background: wait for the clip, listening a tenth of a second at a time.
    EXPECT_GE(renderUntilHeard(sound.mixer(), audio::Mixer::kLoopbackRate / 10, 1e-3f), 1e-3f);
    s.stop();
    sound.mixer().present();
    sound.mixer().render(audio::Mixer::kLoopbackRate / 20);  // let it fall silent before the next one
  }
}

}  // namespace
}  // namespace dh::test
