#pragma once
// What answers the ray scripts cast through the engine (the view ray). The physics scene casts it
// through its world; a FixedRay put in front of it answers in its place.
#include "platform/Math.h"
#include "platform/Physics.h"

namespace dh {

class RayCaster {
 public:
  virtual ~RayCaster() = default;
  // The first thing met within `maxDistance`, into `hit`; false when nothing is.
  virtual bool cast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) = 0;
};

}  // namespace dh
