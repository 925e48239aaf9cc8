/*
 * Keeps the last position of every pointer that is down and sends its Down, Move and Up to the UI
 * hook. The record decides which calls are allowed: a second Down, or an Up without a Down,
 * throws.
 */
#include "engine/scenario/Pointers.h"

#include <string>

#include "engine/scenario/Error.h"

namespace dh::scenario {

namespace {
std::string pointerName(int id) { return id == Pointers::kMouse ? "the mouse" : "touch " + std::to_string(id); }
}  // namespace

void Pointers::send(UiHooks::Phase phase, int id, Vec2 at) const {
  if (!ui_.pointer) bad("pointers need the UI");
  ui_.pointer(phase, id, at);
}

void Pointers::down(int id, Vec2 at) {
  if (isDown(id)) bad(pointerName(id) + " is already down");
  // Sent before it is recorded, so without a UI the pointer does not count as down.
  send(UiHooks::Phase::Down, id, at);
  held_[id] = at;
}

void Pointers::move(int id, Vec2 at) {
  if (id != kMouse && !isDown(id)) bad(pointerName(id) + " is not down");
  send(UiHooks::Phase::Move, id, at);
  if (isDown(id)) held_[id] = at;
}

void Pointers::up(int id) {
  if (!isDown(id)) bad(pointerName(id) + " is not down");
  const Vec2 at = held_[id];
  // Removed before the Up is sent; `upAll` relies on this removal to come to an end.
  held_.erase(id);
  if (id == kDragFinger) dragStep_ = {0, 0};
  send(UiHooks::Phase::Up, id, at);
}

void Pointers::upAll() {
  while (!held_.empty()) up(held_.begin()->first);
}

void Pointers::drag(Vec2 step, Vec2 start) {
  if (!isDown(kDragFinger)) down(kDragFinger, start);
  dragStep_ = step;
}

// Does nothing for a touch 0 held still, so a finger put down by `pointer` gets no extra moves.
void Pointers::beforeFrame() {
  if (!isDown(kDragFinger) || dragStep_ == Vec2(0, 0)) return;
  Vec2& at = held_[kDragFinger];
  at += dragStep_;
  send(UiHooks::Phase::Move, kDragFinger, at);
}

}  // namespace dh::scenario
