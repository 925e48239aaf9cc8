#pragma once
// The engine's sound: the scene's sound sources, their clocks, and where they are heard.
//
// The sources' logical state is advanced here with real frame time and is what the game reads; an
// output only follows it. Silent output has no OpenAL at all (tests, the scenario runner); a Device
// mixer that finds no device says so in one line and runs silent with the same state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Source.h"
#include "platform/Math.h"
#include "platform/SoundSource.h"

namespace dh::audio {

class AlOutput;

class Mixer {
 public:
  enum class Output {
    Device,  // the default OpenAL device
    // The default device, opened by the first prefetch() or present(): a scene's sources ask for their
    // clips at the end of its load. In a browser every OpenAL call is made on the page's thread; opened
    // at the start of the load, the loading thread waited for that thread while it made the renderer
    // (a tenth of a second and more), where at the end of the load that thread is free.
    DeviceOnFirstUse,
    Silent,    // no output
    Loopback,  // OpenAL rendering into the caller's buffer on request (tests that listen)
  };
  static constexpr int kLoopbackRate = 44100;

  static std::unique_ptr<Mixer> create(Output output);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // What is really heard: Silent after a Device mixer found no device (a DeviceOnFirstUse one is
  // either once it has been used).
  Output output() const { return output_; }

  // A source lives until clear(). Throws std::out_of_range for a clip name the library lacks.
  // `inPlay`: whether the source's object is shown (see Source).
  Source& createSource(const SourceDesc& desc, bool inPlay = true);
  // Drops every source (a scene reload); clips already made are kept.
  void clear();
  // Asks for a clip to be made in the background now, so that it is ready when first played. Only an
  // output that is heard makes clips.
  void prefetch(std::string_view clipName);
  void setListener(Vec3 position, Quat rotation);

  // Advances every source's clock by realDt (unscaled frame time).
  void advance(float realDt);
  // Brings what is heard in line with the sources' state and positions.
  void present();

  bool hasClip(std::string_view name) const { return clips_.has(name); }
  std::vector<std::string> clipNames() const { return clips_.names(); }
  float clipLength(std::string_view name) const { return clips_.length(name); }
  // Adds or replaces a ready-made clip (a test tone, a clip loaded from a file).
  void addClip(std::string name, Clip clip) { clips_.add(std::move(name), std::move(clip)); }

  // Loopback only (std::logic_error otherwise): the next `frames` frames of the mix at kLoopbackRate,
  // interleaved stereo (left, right).
  std::vector<float> render(int frames);

 private:
  Mixer(Output output, std::unique_ptr<AlOutput> al);
  void openOnFirstUse();

  Output output_;
  std::unique_ptr<AlOutput> al_;  // null when silent
  ClipLibrary clips_;
  std::vector<std::unique_ptr<Source>> sources_;
};

}  // namespace dh::audio
