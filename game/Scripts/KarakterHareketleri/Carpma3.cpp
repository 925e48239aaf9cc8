/*
 * Plays a sound and switches on a ghost's animation when the player's body touches the trigger,
 * then hides the ghost through a delayed call to Atil. Touches after that are ignored while the
 * ghost stays hidden.
 */
#include "game/Scripts/KarakterHareketleri/Carpma3.h"

#include "game/Scripts/KarakterHareketleri/ContactTag.h"

namespace dh {

const ScriptType& Carpma3::type() {
  static const ScriptType t = ScriptTypeBuilder<Carpma3>("Carpma3")
                                  .field("Atack", &Carpma3::Atack)
                                  .field("Hortlak3", &Carpma3::Hortlak3)
                                  .field("Hortlakanim3", &Carpma3::Hortlakanim3)
                                  .op("Atil", &Carpma3::Atil)
                                  .build();
  return t;
}

void Carpma3::start() { Hortlakanim3 = Hortlak3->anim(); }

void Carpma3::onContact(SceneObject& other) {
  if (!isPlayerBody(other) || !Hortlak3->activeSelf()) return;
  if (!Atack->isPlaying()) Atack->play();
  Hortlakanim3->setEnabled(true);
  // A touch during the sound gets here too and requests Atil again; hiding an already hidden ghost
  // changes nothing.
  invoke("Atil", 150);
}

void Carpma3::Atil() { Hortlak3->setActive(false); }

}  // namespace dh
