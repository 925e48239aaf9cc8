/*
 * Maps large finger identifiers to small ids by a linear search of the fingers now down; lifting
 * one frees its id for reuse.
 */
#include "engine/window/TouchIds.h"

#include <algorithm>

namespace dh {

int TouchIds::down(long identifier) {
  if (const auto id = find(identifier)) return *id;
  // Counts up to the first free id: with 0 and 2 held, the new finger gets 1.
  int id = 0;
  while (std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; })) ++id;
  held_.push_back({identifier, id});
  return id;
}

std::optional<int> TouchIds::find(long identifier) const {
  for (const Held& h : held_)
    if (h.identifier == identifier) return h.id;
  return std::nullopt;
}

std::optional<int> TouchIds::up(long identifier) {
  const auto it =
      std::find_if(held_.begin(), held_.end(), [identifier](const Held& h) { return h.identifier == identifier; });
  if (it == held_.end()) return std::nullopt;
  const int id = it->id;
  held_.erase(it);
  return id;
}

}  // namespace dh
