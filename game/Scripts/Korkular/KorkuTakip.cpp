/*
 * Registers group 1's script type and supplies what the shared Chaser code asks of it: its start
 * step and its spots by index. The type's table takes the common chaser entries first and then the
 * fields declared here, which include the player-side links the other groups do not have.
 */
#include "game/Scripts/Korkular/KorkuTakip.h"

#include <array>

#include "game/Scripts/KarakterHareketleri/KameraMove.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// Built on the first call and kept for the program's life, so each caller gets a reference to the
// same object. The 1 passed to chaserType leaves "korkutakip", the group's own link, out of the
// table.
const ScriptType& KorkuTakip::type() {
  static const ScriptType t = chaserType<KorkuTakip>("KorkuTakip", 1)
                                  .field("KorkUyu", &KorkuTakip::KorkUyu)
                                  .field("KarakterAnim", &KorkuTakip::KarakterAnim)
                                  .field("Camera", &KorkuTakip::Camera)
                                  .field("Yuvalar", &KorkuTakip::Yuvalar)
                                  .field("Yuva1", &KorkuTakip::Yuva1)
                                  .field("Yuva2", &KorkuTakip::Yuva2)
                                  .field("Yuva3", &KorkuTakip::Yuva3)
                                  .field("KorkuGit", &KorkuTakip::KorkuGit)
                                  .field("Korku", &KorkuTakip::Korku)
                                  .field("kameramove", &KorkuTakip::kameramove)
                                  .field("PM", &KorkuTakip::PM)
                                  .build();
  return t;
}

// Both player links are set before Chaser::start runs, so the base step already finds them filled.
void KorkuTakip::start() {
  PM = find<PlayerMovement>();
  kameramove = find<KameraMove>();
  Chaser::start();
}

// k counts from 0 and must stay below 3: 0 gives Yuva1, 2 gives Yuva3. The array is built from the
// fields on each call, so a changed field shows at once.
Vec3 KorkuTakip::spotField(int k) const { return std::array{Yuva1, Yuva2, Yuva3}[k]; }

}  // namespace dh
