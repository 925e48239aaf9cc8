/*
 * Tracks pointer positions as down, move and up events arrive. The mouse has one position that
 * outlasts its release, while a touch has an entry only from down to up. A touch's index is its
 * place in press order, not its finger id.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

namespace dh::ui {

Vec2 PointerInput::touchPosition(int index) const {
  return index >= 0 && index < touchCount() ? touches_[index].second : Vec2(0);
}

std::optional<Vec2> PointerInput::pointerPosition(int pointerId) const {
  if (pointerId == kMouse) return mouse_;
  for (const auto& [id, pos] : touches_)
    if (id == pointerId) return pos;
  // Only touches can be missing; the mouse has a position even before its first event.
  return std::nullopt;
}

std::vector<std::pair<int, Vec2>>::iterator PointerInput::find(int pointerId) {
  return std::find_if(touches_.begin(), touches_.end(), [&](const auto& t) { return t.first == pointerId; });
}

void PointerInput::down(int pointerId, Vec2 pos) {
  if (pointerId == kMouse) {
    mouse_ = pos;
  } else if (auto it = find(pointerId); it != touches_.end()) {
    it->second = pos;  // a repeated press of a finger we already hold
  } else {
    touches_.emplace_back(pointerId, pos);
  }
}

void PointerInput::move(int pointerId, Vec2 pos) {
  if (pointerId == kMouse) {
    mouse_ = pos;
  } else if (auto it = find(pointerId); it != touches_.end()) {
    // A finger with no entry is ignored, so a stray move cannot add a touch.
    it->second = pos;
  }
}

void PointerInput::up(int pointerId, Vec2 pos) {
  if (pointerId == kMouse) {
    mouse_ = pos;
  } else if (auto it = find(pointerId); it != touches_.end()) {
    // The rest keep their order: with fingers 5 and 7 down, lifting 5 moves 7 to index 0.
    touches_.erase(it);
  }
}

}  // namespace dh::ui
