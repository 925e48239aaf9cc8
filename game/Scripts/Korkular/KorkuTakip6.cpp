/*
 * Registers group 6's script type, its own fields coming after the common chaser entries, and
 * selects one of its four spots by index.
 */
#include "game/Scripts/Korkular/KorkuTakip6.h"

#include <array>

#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// Kept in a function-local static, so the type is built once on first use; the 6 leaves out the
// link "korkutakip6".
const ScriptType& KorkuTakip6::type() {
  static const ScriptType t = chaserType<KorkuTakip6>("KorkuTakip6", 6)
                                  .field("Yuvalar6", &KorkuTakip6::Yuvalar6)
                                  .field("Yuva21", &KorkuTakip6::Yuva21)
                                  .field("Yuva22", &KorkuTakip6::Yuva22)
                                  .field("Yuva23", &KorkuTakip6::Yuva23)
                                  .field("Yuva24", &KorkuTakip6::Yuva24)
                                  .field("Korku6", &KorkuTakip6::Korku6)
                                  .build();
  return t;
}

// k is 0 to 3 and is not range-checked here; k = 3 gives Yuva24, the last spot.
Vec3 KorkuTakip6::spotField(int k) const { return std::array{Yuva21, Yuva22, Yuva23, Yuva24}[k]; }

}  // namespace dh
