// The six beds: a press starts a rest, 15 s of looking at an offered bed makes it the checkpoint bed.
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace dh {
namespace {
constexpr float kRestSeconds = 15;
}

void Raycasthit::refreshBedText() {
  Azal = kRestSeconds - yataktimer;
  Yataktext->setText(floatText(Azal));
}

void Raycasthit::startRest() {
  for (int b = 0; b <= 5; ++b) {
    if (yataksec[b]) {
      yatakelkontrol = true;
      return;
    }
  }
}

namespace interaction {

bool bedOffersRest(Raycasthit& r, int bed) { return r.yatakyeri != bed; }

void targetBed(Raycasthit& r, int bed) {
  offerHand(r);
  r.yataksec[bed] = true;
  if (!r.tanitimkontrol && r.hintsHidden({7, 6, 5, 4, 3, 2, 1, 0})) {
    r.Tanitim[6]->setActive(true);
    r.tanitimkontrol = true;
  }
  if (!r.yatakelkontrol) return;
  r.el->setActive(false);
  r.Gerisayim->setActive(true);
  r.yataktimer += r.frameTime();
  if (r.yataktimer >= kRestSeconds) {
    r.yatakyeri = bed;
    r.yataktimer = 0;
    r.checkpointSave();
  }
}

}  // namespace interaction
}  // namespace dh
