#pragma once
// A controller's view of the six groups: the controller it reaches for each group's lists.
#include <array>

#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// `controllers` are in group order (1..6), with the asking controller itself in its own group's place.
template <class... C>
Chaser* chaserPeer(int group, C*... controllers) {
  static_assert(sizeof...(C) == 6);
  const std::array<Chaser*, 6> peers{static_cast<Chaser*>(controllers)...};
  return peers[group - 1];
}

}  // namespace dh
