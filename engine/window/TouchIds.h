#pragma once
// Touch ids as a phone gives them: a browser (or any source with large, arbitrary identifiers) names
// each finger by a number such as 17 or 42; the game's pointers are 0, 1, ... Each finger that goes down
// gets the lowest small id no finger down holds, and keeps it until it lifts.
#include <optional>
#include <vector>

namespace dh {

class TouchIds {
 public:
  // The small id for a finger going down (a finger already down keeps its own).
  int down(long identifier);
  // The small id of a finger down, or none for one never seen going down.
  std::optional<int> find(long identifier) const;
  // Lets go of the finger's id; its small id, or none for one not down.
  std::optional<int> up(long identifier);
  bool empty() const { return held_.empty(); }

 private:
  struct Held {
    long identifier;
    int id;
  };
  std::vector<Held> held_;
};

}  // namespace dh
