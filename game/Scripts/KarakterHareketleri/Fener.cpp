#include "game/Scripts/KarakterHareketleri/Fener.h"

namespace dh {

namespace {
// How fast the lamp catches up with the view, per second: enough that it never trails a turn for long.
constexpr float kFollowRate = 12;
}  // namespace

const ScriptType& Fener::type() {
  static const ScriptType t =
      ScriptTypeBuilder<Fener>("Fener").field("Flash", &Fener::Flash).field("kamera", &Fener::kamera).build();
  return t;
}

void Fener::start() {
  shown_ = Flash->rotation();
  held_ = glm::inverse(kamera->rotation()) * shown_;
}

void Fener::update() {
  const Quat rest = kamera->rotation() * held_;
  shown_ = slerpClamped(shown_, rest, kFollowRate * deltaTime());
  Flash->setRotation(shown_);
}

}  // namespace dh
