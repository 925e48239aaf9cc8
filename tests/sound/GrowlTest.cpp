// The chasers' wake-up growl as the player hears it through a capture, listened to through OpenAL's
// loopback device: a contact reschedules the wake-up on every frame it lasts, and every wake-up asks
// for the growl.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundRoom.h"
#include "game/Scripts/Korkular/KorkuTakip.h"

namespace dh::test {
namespace {

constexpr int kBlock = audio::Mixer::kLoopbackRate / 60;

// How alike two renders are: their normalised correlation, 1 for the same shape.
double likeness(const std::vector<float>& a, const std::vector<float>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(Growl, ACaptureSoundsItOnceAsWhenPlayedOnce) {
  HeadlessRuntime rt = houseOnLoopback();
  audio::Mixer& mixer = rt.audio->mixer();
  rt->frame(kFrame);
  SoundSource* growl = nullptr;
  for (const auto& o : rt->objects()) {
    if (!o->sound()) continue;
    if (o->path() == "Sounds/uyankork") growl = o->sound();
    else o->sound()->setMuted(true);
  }
  ASSERT_NE(growl, nullptr);
  // Made in the background: wait until it is heard, then let it fall silent.
  growl->play();
  renderUntilHeard(mixer, kBlock, 1e-4f);
  growl->stop();
  const auto listen = [&](int frames, const std::function<void()>& eachFrame) {
    std::vector<float> heard;
    for (int f = 0; f < frames; ++f) {
      eachFrame();
      rt->frame(kFrame);
      const std::vector<float> block = mixer.render(kBlock);
      heard.insert(heard.end(), block.begin(), block.end());
    }
    return heard;
  };
  listen(30, [] {});

  growl->play();
  const std::vector<float> once = listen(72, [] {});
  growl->stop();
  listen(30, [] {});
  // 1.2 s of contact frames, each followed by its wake-up (as 1.2 s later in a capture).
  Script& chaser = *rt->findScript(KorkuTakip::type());
  const std::vector<float> capture = listen(72, [&] { rt->runOperation(chaser, "Uyan"); });
  EXPECT_GT(likeness(once, capture), 0.9)
      << "heard " << rms(capture) << " rms through the capture, " << rms(once) << " played once";
}

}  // namespace
}  // namespace dh::test
