#pragma once
// The clips sources can play: the game's recipes, made when first needed and kept, plus any clip added
// ready-made (test tones). Lengths are known without making anything, so a silent run makes nothing.
//
// Making the long clips (the music) takes a good part of a second, too long for a frame: an output asks
// with readyClip(), which never waits; the clips it asks for are made one after another on a background
// thread, in the order asked.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/synth/Recipe.h"

namespace dh::audio {

class ClipLibrary {
 public:
  ClipLibrary();   // the game's clips
  ~ClipLibrary();  // lets the background thread finish the clip in hand
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  std::vector<std::string> names() const;
  float length(std::string_view name) const;  // seconds at pitch 1; throws std::out_of_range if unknown
  // Makes the clip now if it is not made yet (waiting for the background thread if it has it in hand).
  const Clip& clip(std::string_view name);
  // The clip if it is made; otherwise null, and the clip is queued for the background thread.
  const Clip* readyClip(std::string_view name);
  void add(std::string name, Clip clip);  // replaces a clip of the same name

 private:
  struct Entry {
    const synth::Recipe* recipe = nullptr;
    Clip clip;
    bool made = false;
    bool queued = false;
  };
  template <class Entries>
  static auto& entry(Entries& entries, std::string_view name);
  void makeInBackground();

  std::map<std::string, Entry, std::less<>> entries_;  // the set of names changes on the caller's thread only
  std::mutex mutex_;  // guards every entry's clip, made and queued flags, the queue and inHand_
  std::condition_variable changed_;
  std::deque<Entry*> queue_;
  Entry* inHand_ = nullptr;
  bool stopping_ = false;
  std::thread maker_;  // started by the first readyClip() that queues
};

}  // namespace dh::audio
