#include "engine/audio/ClipLibrary.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/synth/Synthesize.h"

namespace dh::audio {

ClipLibrary::ClipLibrary() {
  for (const synth::Recipe& recipe : synth::gameRecipes()) entries_[recipe.name].recipe = &recipe;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

namespace {

std::out_of_range unknownClip(std::string_view name) {
  return std::out_of_range("unknown sound clip \"" + std::string(name) + "\"");
}

}  // namespace

const ClipLibrary::Entry& ClipLibrary::entry(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) throw unknownClip(name);
  return it->second;
}

float ClipLibrary::length(std::string_view name) const {
  const Entry& e = entry(name);
  if (e.made || !e.recipe) return e.clip.seconds();
  // The same rounding as the synthesiser's, so the length read before and after making agrees.
  return float(std::lround(e.recipe->seconds * synth::kClipRate)) / float(synth::kClipRate);
}

const Clip& ClipLibrary::clip(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) throw unknownClip(name);
  Entry& e = it->second;
  if (!e.made) {
    e.clip = synth::synthesize(*e.recipe);
    e.made = true;
  }
  return e.clip;
}

void ClipLibrary::add(std::string name, Clip clip) {
  Entry& e = entries_[std::move(name)];
  e.recipe = nullptr;
  e.clip = std::move(clip);
  e.made = true;
}

}  // namespace dh::audio
