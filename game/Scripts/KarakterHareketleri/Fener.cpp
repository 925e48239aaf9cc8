#include "game/Scripts/KarakterHareketleri/Fener.h"

namespace dh {

namespace {
// How fast the lamp catches up with the view (per second); high enough that it never lags a turn long.
constexpr float kFollowRate = 12;
}  // namespace

const ScriptType& Fener::type() {
  static const ScriptType t = ScriptTypeBuilder<Fener>("Fener")
                                  .field("Flash", &Fener::Flash)
                                  .field("kamera", &Fener::kamera)
                                  .build();
  return t;
}

void Fener::update() {
  Flash->setRotation(slerpClamped(Flash->rotation(), kamera->rotation(), kFollowRate * deltaTime()));
}

}  // namespace dh
