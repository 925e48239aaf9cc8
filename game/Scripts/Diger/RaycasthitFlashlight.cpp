// The five flashlights lying in the house, picking one up, and the lamp's two switch buttons.
#include <array>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace dh {

void Raycasthit::pickUpFlashlights() {
  // Flashlight k's mark is `Aktive`[0] for k = 1 and `Aktive`[k + 7] for k = 2 … 5.
  static constexpr std::array<int, 5> kMarks = {0, 9, 10, 11, 12};
  for (int k = 0; k < 5; ++k) {
    // A mark left from the pick-up stays set until the view leaves: it picks up nothing once one is held.
    if (!Aktive[kMarks[k]] || !interaction::noFlashlightHeld(*this, 0)) continue;
    ElFener->setActive(true);
    FenerAButton->setActive(true);
    YerFener[k]->setActive(false);
    isik1->setActive(false);
    isik2->setActive(false);
    isik3->setActive(false);
    AlmaSesi->play();
  }
}

void Raycasthit::FenerKapali() {
  FenerKButton->setActive(false);
  FenerAButton->setActive(true);
  FenerLambasi->setActive(true);
  FenerOpen->play();
}

void Raycasthit::FenerAcik() {
  FenerKButton->setActive(true);
  FenerAButton->setActive(false);
  FenerLambasi->setActive(false);
  FenerClose->play();
}

namespace interaction {

// While either switch button is shown a flashlight is held, and no other can be marked.
bool noFlashlightHeld(Raycasthit& r, int) { return !r.FenerAButton->activeSelf() && !r.FenerKButton->activeSelf(); }

void markFlashlight(Raycasthit& r, int mark) {
  r.Aktive[mark] = true;
  offerHand(r);
}

}  // namespace interaction
}  // namespace dh
