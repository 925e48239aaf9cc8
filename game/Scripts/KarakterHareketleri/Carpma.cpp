#include "game/Scripts/KarakterHareketleri/Carpma.h"

#include "game/Scripts/KarakterHareketleri/ContactTag.h"

namespace dh {

const ScriptType& Carpma::type() {
  static const ScriptType t = ScriptTypeBuilder<Carpma>("Carpma")
                                  .field("Sound", &Carpma::Sound)
                                  .field("Kup", &Carpma::Kup)
                                  .field("Hortlak", &Carpma::Hortlak)
                                  .field("karakter", &Carpma::karakter)
                                  .build();
  return t;
}

void Carpma::update() {
  // The ghost is heard only in its corner of the lowest floor, and only near it; and never while the
  // effects switch, whose stored choice this follows, is off.
  const Vec3 p = karakter->position();
  const bool audible =
      p.x >= -30.63f && p.z > 1.8f && p.z < 7.35f && p.y < 4.5f && glm::distance(p, Hortlak->position()) < 10.8f;
  const bool effectsOn = prefs().getInt("Sounds2", 1) != 0;
  Sound->setMuted(!(audible && effectsOn));
}

void Carpma::onContact(SceneObject& other) {
  if (!isPlayerBody(other)) return;
  Sound->setEnabled(false);
  Kup->setActive(false);
  Hortlak->setActive(false);
}

}  // namespace dh
