/*
 * Holds named clips and makes them either on the caller's thread or on one background thread. The
 * caller either takes a clip at once, synthesising it in place if need be, or polls until the
 * background loop has stored it. Both routes share the queue, the entry flags and the in-hand
 * marker under one mutex, which is released while samples are computed. A clip is therefore never
 * made by both threads at once.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/synth/Synthesize.h"

namespace dh::audio {

ClipLibrary::ClipLibrary() {
  for (const synth::Recipe& recipe : synth::gameRecipes()) entries_[recipe.name].recipe = &recipe;
}

ClipLibrary::~ClipLibrary() {
  {
    // Set under the lock so that the background thread cannot miss it between testing its wait
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (maker_.joinable()) maker_.join();
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

template <class Entries>
auto& ClipLibrary::entry(Entries& entries, std::string_view name) {
  const auto it = entries.find(name);
  if (it == entries.end()) throw std::out_of_range("unknown sound clip \"" + std::string(name) + "\"");
  return it->second;
}

float ClipLibrary::length(std::string_view name) const {
  // A recipe's length never changes, and an added clip is only touched on the caller's thread.
  const Entry& e = entry(entries_, name);
  if (!e.recipe) return e.clip.seconds();
  // The same rounding as the synthesiser's, so the length read before and after making agrees.
  return float(std::lround(e.recipe->seconds * synth::kClipRate)) / float(synth::kClipRate);
}

const Clip& ClipLibrary::clip(std::string_view name) {
  Entry& e = entry(entries_, name);
  std::unique_lock lock(mutex_);
  // Waits only while this very clip is being made; another clip in hand does not hold the caller
  // up.
  changed_.wait(lock, [&] { return inHand_ != &e; });
  if (e.made) return e.clip;
  // Out of the queue before the lock is released, or the background thread could pick up the same
  // entry and write it too.
  queue_.erase(std::remove(queue_.begin(), queue_.end(), &e), queue_.end());
  e.queued = false;
  lock.unlock();
  Clip made = synth::synthesize(*e.recipe);
  lock.lock();
  e.clip = std::move(made);
  e.made = true;
  return e.clip;
}

const Clip* ClipLibrary::readyClip(std::string_view name) {
  Entry& e = entry(entries_, name);
  std::lock_guard lock(mutex_);
  if (e.made) return &e.clip;
  // The flag stays set until the clip is made, so asking again every frame queues it once.
  if (!e.queued) {
    e.queued = true;
    queue_.push_back(&e);
    if (!maker_.joinable()) maker_ = std::thread([this] { makeInBackground(); });
    changed_.notify_all();
  }
  return nullptr;
}

void ClipLibrary::makeInBackground() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Clips still queued at this point are left unmade.
    if (stopping_) return;
    Entry* e = queue_.front();
    queue_.pop_front();
    inHand_ = e;
    const synth::Recipe& recipe = *e->recipe;
    lock.unlock();
    Clip made = synth::synthesize(recipe);
    lock.lock();
    e->clip = std::move(made);
    e->made = true;
    e->queued = false;
    inHand_ = nullptr;
    changed_.notify_all();
  }
}

void ClipLibrary::add(std::string name, Clip clip) {
  Entry& e = entries_[std::move(name)];  // map nodes stay put: the background thread's entry is safe
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return inHand_ != &e; });
  queue_.erase(std::remove(queue_.begin(), queue_.end(), &e), queue_.end());
  e.recipe = nullptr;
  e.clip = std::move(clip);
  e.made = true;
  e.queued = false;
}

}  // namespace dh::audio
