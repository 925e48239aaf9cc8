#pragma once
// A fixed answer put in front of a runtime's view ray, for the scenario runner and the benchmarks: an
// object at a distance, nothing, or the ray behind it let through. It stands in front for as long as
// it lives and puts back the ray it covered when it goes (so several go in the reverse order). A fixed
// object is met only while its scene is loaded: once the runtime lets that scene go (a load, or a
// reload the game asks for in the middle of a run of frames), the ray behind answers again.
#include <cstdint>
#include <optional>

#include "engine/core/Runtime.h"

namespace dh {

class FixedRay final : public RayCaster {
 public:
  explicit FixedRay(Runtime& rt) : rt_(rt), behind_(rt.rayCaster()) { rt_.setRayCaster(this); }
  ~FixedRay() override { rt_.setRayCaster(behind_); }
  FixedRay(const FixedRay&) = delete;
  FixedRay& operator=(const FixedRay&) = delete;

  void hit(Object& object, float distance) { answer_ = Answer{&object, distance, rt_.scenesUnloaded()}; }
  void none() { answer_ = Answer{}; }
  void letThrough() { answer_.reset(); }

  bool cast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) override {
    if (answer_ && answer_->object && answer_->scene != rt_.scenesUnloaded()) answer_.reset();  // gone with it
    if (!answer_) return behind_ && behind_->cast(origin, direction, maxDistance, hit);
    if (!answer_->object || answer_->distance > maxDistance) return false;
    hit.object = answer_->object;
    hit.distance = answer_->distance;
    return true;
  }

 private:
  struct Answer {
    Object* object = nullptr;  // nullptr: no hit
    float distance = 0;
    std::uint64_t scene = 0;  // the runtime's scenesUnloaded() when the object was fixed
  };
  Runtime& rt_;
  RayCaster* behind_;
  std::optional<Answer> answer_;
};

}  // namespace dh
