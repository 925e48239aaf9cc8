#pragma once
// The clips sources can play: the game's recipes, made on first use and kept, plus any clip added
// ready-made (test tones). Lengths are known without making anything, so a silent run makes nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/synth/Recipe.h"

namespace dh::audio {

class ClipLibrary {
 public:
  ClipLibrary();  // the game's clips

  bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  std::vector<std::string> names() const;
  float length(std::string_view name) const;  // seconds at pitch 1; throws std::out_of_range if unknown
  const Clip& clip(std::string_view name);    // synthesises a recipe's clip the first time
  void add(std::string name, Clip clip);      // replaces a clip of the same name

 private:
  struct Entry {
    const synth::Recipe* recipe = nullptr;
    Clip clip;
    bool made = false;
  };
  const Entry& entry(std::string_view name) const;

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace dh::audio
