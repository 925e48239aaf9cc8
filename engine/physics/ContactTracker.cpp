/*
 * Finds new contacts by comparing the pairs of the current update with those of the previous one.
 */
#include "physics/ContactTracker.h"

namespace dh::physics {

ContactTracker::Key ContactTracker::keyOf(void* a, void* b) {
  const auto x = reinterpret_cast<std::uintptr_t>(a);
  const auto y = reinterpret_cast<std::uintptr_t>(b);
  // Ordered by address, so (a, b) and (b, a) share one key.
  return x < y ? Key{x, y} : Key{y, x};
}

void ContactTracker::beginUpdate() { current_.clear(); }

void ContactTracker::touch(void* a, void* b) {
  if (a == b) return;
  const Key key = keyOf(a, b);
  if (!current_.insert(key).second) return;
  if (!touching_.count(key)) begins_.push_back({a, b});
}

// The older set lands in current_, which the next beginUpdate() empties.
void ContactTracker::endUpdate() { touching_.swap(current_); }

std::vector<ContactPair> ContactTracker::takeBegins() {
  std::vector<ContactPair> out;
  out.swap(begins_);
  return out;
}

}  // namespace dh::physics
