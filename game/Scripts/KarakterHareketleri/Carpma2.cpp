/*
 * Starts a wail and a ghost's animation when the player's body touches the trigger, then silences
 * and hides the ghost through a delayed call to Yokol. A touch counts only while the ghost is
 * shown, so once hidden it stays unresponsive until something shows it again.
 */
#include "game/Scripts/KarakterHareketleri/Carpma2.h"

#include "game/Scripts/KarakterHareketleri/ContactTag.h"

namespace dh {

const ScriptType& Carpma2::type() {
  static const ScriptType t = ScriptTypeBuilder<Carpma2>("Carpma2")
                                  .field("Ghost2", &Carpma2::Ghost2)
                                  .field("Hortlak2", &Carpma2::Hortlak2)
                                  .field("Hortlakanim2", &Carpma2::Hortlakanim2)
                                  .op("Yokol", &Carpma2::Yokol)
                                  .build();
  return t;
}

// Replaces whatever the field held, so onContact switches on the controller of Hortlak2 itself.
void Carpma2::start() { Hortlakanim2 = Hortlak2->anim(); }

void Carpma2::onContact(SceneObject& other) {
  // While the wail still sounds a new touch does nothing, not even a second hide.
  if (!isPlayerBody(other) || !Hortlak2->activeSelf() || Ghost2->isPlaying()) return;
  Ghost2->play();
  Hortlakanim2->setEnabled(true);
  invoke("Yokol", 750);
}

void Carpma2::Yokol() {
  Ghost2->stop();
  Hortlak2->setActive(false);
}

}  // namespace dh
