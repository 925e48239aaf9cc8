#pragma once
// A scene's storeys, as its `floors` key gives them: floor k takes the heights from base + k·step up to
// the next floor's band. The house starts each band just under its floor's surface, so that the slab
// belongs to the floor standing on it.
#include <cmath>

namespace dh {

struct FloorBands {
  float base = 0;
  float step = 1;
  int at(float y) const { return static_cast<int>(std::floor((y - base) / step)); }
};

}  // namespace dh
