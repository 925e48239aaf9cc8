/*
 * Registers group 2's script type, adding its spots and monster list to the common chaser entries,
 * and maps a spot index to its field.
 */
#include "game/Scripts/Korkular/KorkuTakip2.h"

#include <array>

#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// The type is built once, on first use. Passing 2 leaves "korkutakip2" out, as that link would
// point at the group itself.
const ScriptType& KorkuTakip2::type() {
  static const ScriptType t = chaserType<KorkuTakip2>("KorkuTakip2", 2)
                                  .field("Yuvalar2", &KorkuTakip2::Yuvalar2)
                                  .field("Yuva4", &KorkuTakip2::Yuva4)
                                  .field("Yuva5", &KorkuTakip2::Yuva5)
                                  .field("Yuva6", &KorkuTakip2::Yuva6)
                                  .field("Yuva7", &KorkuTakip2::Yuva7)
                                  .field("Yuva8", &KorkuTakip2::Yuva8)
                                  .field("Korku2", &KorkuTakip2::Korku2)
                                  .build();
  return t;
}

// k must be 0 to 4, one more spot than groups 3 to 6 have; k = 2 gives Yuva6.
Vec3 KorkuTakip2::spotField(int k) const { return std::array{Yuva4, Yuva5, Yuva6, Yuva7, Yuva8}[k]; }

}  // namespace dh
