/*
 * Builds a runtime around the sound-room scene, gives its mixer synthesised tones, then steps
 * frames and returns the rendered samples for tests to measure. The public constructor and
 * gamePath differ in the subsystems they set up, but both end in the private constructor, which
 * adds the clips before it loads the scene. The free functions work on any mixer or buffer: one
 * loads the house on loopback, the others wait for sound and measure loudness and pitch.
 */
#include "SoundRoom.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"
#include "platform/ScriptType.h"

namespace dh::test {
namespace {

// Plays a sound of its own object's subtree when shown: it must already be in play by then.
class PlayOnShow : public Script {
 public:
  static const ScriptType& type() {
    static const ScriptType t = ScriptTypeBuilder<PlayOnShow>("PlayOnShow").field("sound", &PlayOnShow::sound).build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  Ref<SoundSource> sound;
  void onEnable() override { sound->play(); }
};

// Each entry adds 22050 samples at half of full scale, so {440, 880} makes one second that changes
// pitch in the middle.
audio::Clip tone(const std::vector<float>& hzPerHalfSecond) {
  constexpr int kRate = 44100;
  audio::Clip clip{kRate, {}};
  // Counted in cycles and carried from one entry to the next, so a change of pitch makes no jump
  // in the wave.
  double phase = 0;
  for (float hz : hzPerHalfSecond)
    for (int i = 0; i < kRate / 2; ++i) {
      clip.samples.push_back(0.5f * float(std::sin(2 * std::numbers::pi * phase)));
      phase += hz / kRate;
    }
  return clip;
}

const char* const kScene = DH_SOURCE_DIR "/tests/scenes/sound-room.json";
const std::vector<const ScriptType*> kTypes = {&PlayOnShow::type()};

}  // namespace

// The lambda runs at once and only assembles the runtime; loading waits for the private
// constructor, when the audio subsystem is already in place.
SoundRoom::SoundRoom(audio::Mixer::Output output)
    : SoundRoom([output] {
        Runtime::Options options;
        options.scenePath = kScene;
        HeadlessRuntime rt;
        rt.runtime = std::make_unique<Runtime>(kTypes, options);
        rt.audio = &rt->addSubsystem(std::make_unique<AudioScene>(*rt, output));
        return rt;
      }()) {}

SoundRoom SoundRoom::gamePath(bool soundDevice, bool deviceLater) {
  HeadlessOptions options;
  options.runtime.scenePath = kScene;
  options.soundDevice = soundDevice;
  options.soundDeviceLater = deviceLater;
  return SoundRoom(makeHeadlessRuntime(kTypes, options));
}

// rt_ is declared before sound_, so the pointer is read from the member after the move has filled
// it.
SoundRoom::SoundRoom(HeadlessRuntime rt) : rt_(std::move(rt)), sound_(rt_.audio) {
  mixer().addClip("tone440", tone({440, 440}));
  mixer().addClip("two_tones", tone({440, 880}));
  rt_->load();
}

Object& SoundRoom::object(const std::string& path) {
  Object* o = rt_->findObject(path);
  if (!o) throw std::invalid_argument("no object " + path);
  return *o;
}

std::vector<float> SoundRoom::runStereo(float seconds) {
  std::vector<float> out;
  // Rounded because the float quotient may land just under a whole number: 0.5 s gives 30 frames.
  const int frames = int(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) {
    rt_->frame(kFrame);
    // Other outputs still advance the frames but leave the result empty.
    if (mixer().output() != audio::Mixer::Output::Loopback) continue;
    const std::vector<float> block = mixer().render(audio::Mixer::kLoopbackRate / 60);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

std::vector<float> SoundRoom::run(float seconds) {
  const std::vector<float> stereo = runStereo(seconds);
  std::vector<float> mono(stereo.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
  return mono;
}

HeadlessRuntime houseOnLoopback() {
  HeadlessOptions options;
  options.runtime.scenePath = DH_SOURCE_DIR "/scenes/house.json";
  options.soundLoopback = true;
  HeadlessRuntime rt = makeHeadlessRuntime(game::scriptTypes(), options);
  rt->load();
  return rt;
}

// At most 3000 tries with 10 ms between them, which gives the 30 s; rendering time comes on top.
float renderUntilHeard(audio::Mixer& mixer, int frames, float level) {
  float heard = 0;
  for (int tries = 0; tries < 3000; ++tries) {
    mixer.present();
    heard = rms(mixer.render(frames));
    if (heard >= level) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return heard;
}

// A count of 0 means up to the end, so `from` must not exceed the size. An empty stretch gives 0.
float rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  if (count == 0) count = samples.size() - from;
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return count ? float(std::sqrt(sum / double(count))) : 0.0f;
}

// N rising crossings span N - 1 periods: crossings at samples 100, 200 and 300 at 44100 Hz give 2
// * 44100 / 200 = 441 Hz. Fewer than two give 0.
float frequency(const std::vector<float>& samples, std::size_t from, std::size_t count, int sampleRate) {
  std::size_t first = 0, last = 0;
  int crossings = 0;
  for (std::size_t i = from + 1; i < from + count; ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      if (crossings++ == 0) first = i;
      last = i;
    }
  return crossings > 1 ? float(crossings - 1) * float(sampleRate) / float(last - first) : 0.0f;
}

}  // namespace dh::test
