#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "physics/ContactPair.h"

namespace dh::physics {

// Turns the pairs touching at each step into begin events: a pair begins once, and must be missing from
// an update (separated) before it can begin again. Begins keep the order the pairs were found in, so a
// replay delivers them in the same order.
class ContactTracker {
 public:
  // Starts collecting the pairs touching now.
  void beginUpdate();
  void touch(void* a, void* b);
  // Ends the update: pairs not touched since beginUpdate() have separated.
  void endUpdate();

  // The begins since the last call.
  std::vector<ContactPair> takeBegins();

 private:
  using Key = std::pair<std::uintptr_t, std::uintptr_t>;
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return std::hash<std::uintptr_t>()(k.first * 31u ^ k.second); }
  };
  static Key keyOf(void* a, void* b);

  std::unordered_set<Key, KeyHash> touching_;
  std::unordered_set<Key, KeyHash> current_;
  std::vector<ContactPair> begins_;
};

}  // namespace dh::physics
