#include "engine/audio/AlOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace dh::audio {
namespace {

// With no sound card ALSA and OpenAL print a screenful while the device is looked for; the mixer says it
// in one line instead, so stderr is parked on /dev/null for the duration of the open. ALSA is Linux's:
// elsewhere nothing is moved (in a browser each of those file calls would wait for the page's thread).
#ifdef __linux__
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};
#else
struct QuietStderr {};
#endif

void toAl(Vec3 v, ALfloat* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;  // left-handed world → right-handed OpenAL
}

}  // namespace

AlOutput::AlOutput(ALCdevice* device, ALCcontext* context, RenderFn render)
    : device_(device), context_(context), render_(render) {}

std::unique_ptr<AlOutput> AlOutput::withContext(ALCdevice* device, const ALCint* attributes, RenderFn render) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The game's content expects 1/distance falling off from 1 m, never cut off.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return std::unique_ptr<AlOutput>(new AlOutput(device, context, render));
}

std::unique_ptr<AlOutput> AlOutput::openDevice() {
  ALCdevice* device = nullptr;
  {
    [[maybe_unused]] QuietStderr quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) return nullptr;
  return withContext(device, nullptr, nullptr);
}

std::unique_ptr<AlOutput> AlOutput::openLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto openFn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto renderFn = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openFn || !renderFn) return nullptr;
  ALCdevice* device = openFn(nullptr);
  if (!device) return nullptr;
  // clang-format off
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  // clang-format on
  return withContext(device, attributes, renderFn);
}

AlOutput::~AlOutput() {
  dropVoices();
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AlOutput::setListener(Vec3 position, Quat rotation) {
  ALfloat pos[3], orientation[6];
  toAl(position, pos);
  toAl(forwardOf(rotation), orientation);  // "at"
  toAl(upOf(rotation), orientation + 3);   // "up"
  alListenerfv(AL_POSITION, pos);
  alListenerfv(AL_ORIENTATION, orientation);
}

ALuint AlOutput::bufferFor(const std::string& clipName, ClipLibrary& clips) {
  const auto it = buffers_.find(clipName);
  if (it != buffers_.end()) return it->second;
  const Clip* clip = clips.readyClip(clipName);
  if (!clip) return 0;
  std::vector<std::int16_t> pcm(clip->samples.size());
  std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(),
                 [](float s) { return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)), clip->sampleRate);
  buffers_.emplace(clipName, buffer);
  return buffer;
}

bool AlOutput::startVoice(Voice& voice, const Source& source, ClipLibrary& clips) {
  // A clip still being made is not heard yet; the voice starts where the source has got to once it is.
  const ALuint buffer = bufferFor(source.clipName(), clips);
  if (!buffer) return false;
  alGetError();
  alGenSources(1, &voice.id);
  if (alGetError() != AL_NO_ERROR) {
    voice.id = 0;
    if (!reportedNoSources_) std::cerr << "audio: out of OpenAL sources; some sounds stay silent\n";
    reportedNoSources_ = true;
    return false;
  }
  alSourcei(voice.id, AL_BUFFER, ALint(buffer));
  return true;
}

void AlOutput::follow(std::size_t index, const Source& source, ClipLibrary& clips) {
  if (voices_.size() <= index) voices_.resize(index + 1);
  Voice& voice = voices_[index];
  const Source::State wanted = source.state();
  if (voice.id == 0 && (wanted != Source::State::Playing || !startVoice(voice, source, clips))) return;

  const ALuint id = voice.id;
  alSourcef(id, AL_GAIN, source.muted() ? 0.0f : source.volume());
  alSourcef(id, AL_PITCH, std::max(0.0f, source.pitch()));
  alSourcei(id, AL_LOOPING, source.loop() ? AL_TRUE : AL_FALSE);
  ALfloat pos[3] = {0, 0, 0};
  if (source.spatial()) toAl(source.position(), pos);
  alSourcei(id, AL_SOURCE_RELATIVE, source.spatial() ? AL_FALSE : AL_TRUE);
  alSourcefv(id, AL_POSITION, pos);

  switch (wanted) {
    case Source::State::Playing:
      if (voice.starts != source.starts() || voice.state != Source::State::Playing) {
        if (voice.starts != source.starts()) alSourceStop(id);
        // A stopped source is rewound before it is seeked: seeking a stopped source is not defined
        // everywhere (the browser's OpenAL throws, which ends the page's frame loop).
        ALint alState = AL_INITIAL;
        alGetSourcei(id, AL_SOURCE_STATE, &alState);
        if (alState == AL_STOPPED) alSourceRewind(id);
        // Start or resume where the logical clock is, so device and game agree on the position.
        alSourcef(id, AL_SEC_OFFSET, source.playbackTime());
        alSourcePlay(id);
      }
      break;
    case Source::State::Paused:
      if (voice.state == Source::State::Playing) alSourcePause(id);
      break;
    case Source::State::Stopped:
      if (voice.state != Source::State::Stopped) alSourceStop(id);
      break;
  }
  voice.starts = source.starts();
  voice.state = wanted;
}

void AlOutput::dropVoices() {
  for (Voice& voice : voices_)
    if (voice.id) {
      alSourceStop(voice.id);
      alDeleteSources(1, &voice.id);
    }
  voices_.clear();
}

void AlOutput::render(float* out, int frames) {
  if (!render_) throw std::logic_error("audio: only a loopback mixer renders on request");
  render_(device_, out, frames);
}

}  // namespace dh::audio
