/*
 * Ties the logical sources to an optional OpenAL output. Advancing moves the sources' clocks
 * whether or not there is an output; presenting then pushes their state to it. The output matches
 * its voices to sources by their index in the list, so the two are emptied together.
 */
#include "engine/audio/Mixer.h"

#include <iostream>
#include <stdexcept>

#include "engine/audio/AlOutput.h"

namespace dh::audio {

namespace {

std::unique_ptr<AlOutput> openDevice(Mixer::Output& output) {
  std::unique_ptr<AlOutput> al = AlOutput::openDevice();
  output = al ? Mixer::Output::Device : Mixer::Output::Silent;
  if (!al) std::cerr << "audio: no sound device could be opened; playing on without sound\n";
  return al;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::create(Output output) {
  std::unique_ptr<AlOutput> al;
  if (output == Output::Device) {
    al = openDevice(output);
  } else if (output == Output::Loopback) {
    al = AlOutput::openLoopback(kLoopbackRate);
    if (!al) throw std::runtime_error("audio: this OpenAL has no loopback device");
  }
  return std::unique_ptr<Mixer>(new Mixer(output, std::move(al)));
}

Mixer::Mixer(Output output, std::unique_ptr<AlOutput> al) : output_(output), al_(std::move(al)) {}

Mixer::~Mixer() {
  sources_.clear();
  al_.reset();
}

Source& Mixer::createSource(const SourceDesc& desc, bool inPlay) {
  // An unknown clip throws before anything is added. Each source has its own allocation, so the
  // returned reference survives growth of the list.
  return *sources_.emplace_back(std::make_unique<Source>(desc, clips_.length(desc.clip), inPlay));
}

void Mixer::clear() {
  // Voices go too: a new source at an old index would otherwise inherit the previous one's buffer
  // and state.
  if (al_) al_->dropVoices();
  sources_.clear();
}

void Mixer::openOnFirstUse() {
  // Opening changes the output to Device or Silent, so a failed open is not tried again.
  if (output_ == Output::DeviceOnFirstUse) al_ = openDevice(output_);
}

void Mixer::prefetch(std::string_view clipName) {
  openOnFirstUse();
  if (al_) clips_.readyClip(clipName);
}

void Mixer::setListener(Vec3 position, Quat rotation) {
  if (al_) al_->setListener(position, rotation);
}

void Mixer::advance(float realDt) {
  for (auto& source : sources_) source->advance(realDt);
}

void Mixer::present() {
  openOnFirstUse();
  if (!al_) return;
  for (std::size_t i = 0; i < sources_.size(); ++i) al_->follow(i, *sources_[i], clips_);
}

std::vector<float> Mixer::render(int frames) {
  if (!al_ || output_ != Output::Loopback) throw std::logic_error("audio: only a loopback mixer renders on request");
  std::vector<float> out(std::size_t(frames) * 2);
  al_->render(out.data(), frames);
  return out;
}

}  // namespace dh::audio
