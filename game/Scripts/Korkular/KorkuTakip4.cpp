/*
 * Registers group 4's script type, the common chaser entries followed by its own fields, and picks
 * a spot field by index.
 */
#include "game/Scripts/Korkular/KorkuTakip4.h"

#include <array>

#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// Built once and then shared. The number 4 must match the class, since it decides which controller
// link is left out.
const ScriptType& KorkuTakip4::type() {
  static const ScriptType t = chaserType<KorkuTakip4>("KorkuTakip4", 4)
                                  .field("Yuvalar4", &KorkuTakip4::Yuvalar4)
                                  .field("Yuva13", &KorkuTakip4::Yuva13)
                                  .field("Yuva14", &KorkuTakip4::Yuva14)
                                  .field("Yuva15", &KorkuTakip4::Yuva15)
                                  .field("Yuva16", &KorkuTakip4::Yuva16)
                                  .field("Korku4", &KorkuTakip4::Korku4)
                                  .build();
  return t;
}

// Valid for k from 0 to 3; the first spot, k = 0, is Yuva13 and k = 3 is Yuva16.
Vec3 KorkuTakip4::spotField(int k) const { return std::array{Yuva13, Yuva14, Yuva15, Yuva16}[k]; }

}  // namespace dh
