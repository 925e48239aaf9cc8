/*
 * Plays a sound and switches on a ghost's animation at the first touch by the player's body, then
 * hides the ghost through a delayed call to Kaybol.
 */
#include "game/Scripts/KarakterHareketleri/Carpma5.h"

#include "game/Scripts/KarakterHareketleri/ContactTag.h"

namespace dh {

const ScriptType& Carpma5::type() {
  static const ScriptType t = ScriptTypeBuilder<Carpma5>("Carpma5")
                                  .field("Kut", &Carpma5::Kut)
                                  .field("Hortlak5", &Carpma5::Hortlak5)
                                  .field("Hortlakanim5", &Carpma5::Hortlakanim5)
                                  .field("a", &Carpma5::a)
                                  .op("Kaybol", &Carpma5::Kaybol)
                                  .build();
  return t;
}

void Carpma5::start() { Hortlakanim5 = Hortlak5->anim(); }

void Carpma5::onContact(SceneObject& other) {
  if (!isPlayerBody(other) || a) return;
  // Nothing in this class clears the flag, so later touches stop at the test above, whether or not
  // the ghost is still shown.
  a = true;
  Kut->play();
  Hortlakanim5->setEnabled(true);
  invoke("Kaybol", 240);
}

void Carpma5::Kaybol() { Hortlak5->setActive(false); }

}  // namespace dh
