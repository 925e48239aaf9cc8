/*
 * On a touch by the player's body, starts a laugh, hides Kup3 at once and switches on the ghost's
 * animation; the ghost itself goes later, when the delayed Gel runs.
 */
#include "game/Scripts/KarakterHareketleri/Carpma4.h"

#include "game/Scripts/KarakterHareketleri/ContactTag.h"

namespace dh {

const ScriptType& Carpma4::type() {
  static const ScriptType t = ScriptTypeBuilder<Carpma4>("Carpma4")
                                  .field("Kup3", &Carpma4::Kup3)
                                  .field("Hortlak4", &Carpma4::Hortlak4)
                                  .field("Hortlakanim4", &Carpma4::Hortlakanim4)
                                  .field("kaybol", &Carpma4::kaybol)
                                  .field("Kahkaha", &Carpma4::Kahkaha)
                                  .op("Gel", &Carpma4::Gel)
                                  .build();
  return t;
}

void Carpma4::start() { Hortlakanim4 = Hortlak4->anim(); }

// Every touch sets it off again, also once the ghost is gone.
void Carpma4::onContact(SceneObject& other) {
  if (!isPlayerBody(other)) return;
  // A laugh already sounding is not restarted, but the steps below still run.
  if (!Kahkaha->isPlaying()) Kahkaha->play();
  Kup3->setActive(false);
  Hortlakanim4->setEnabled(true);
  // The delay is read at the moment of the touch, so a changed kaybol counts from the next touch
  // on.
  invoke("Gel", kaybol);
}

void Carpma4::Gel() { Hortlak4->setActive(false); }

}  // namespace dh
