/*
 * Registers group 3's script type on top of the common chaser entries and turns a spot index into
 * one of its four spot fields.
 */
#include "game/Scripts/Korkular/KorkuTakip3.h"

#include <array>

#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// One shared object, built on first use; the 3 drops the group's own link, "korkutakip3", from the
// fields.
const ScriptType& KorkuTakip3::type() {
  static const ScriptType t = chaserType<KorkuTakip3>("KorkuTakip3", 3)
                                  .field("Yuvalar3", &KorkuTakip3::Yuvalar3)
                                  .field("Yuva9", &KorkuTakip3::Yuva9)
                                  .field("Yuva10", &KorkuTakip3::Yuva10)
                                  .field("Yuva11", &KorkuTakip3::Yuva11)
                                  .field("Yuva12", &KorkuTakip3::Yuva12)
                                  .field("Korku3", &KorkuTakip3::Korku3)
                                  .build();
  return t;
}

// k runs from 0 to 3, so k = 0 gives Yuva9 and k = 3 gives Yuva12.
Vec3 KorkuTakip3::spotField(int k) const { return std::array{Yuva9, Yuva10, Yuva11, Yuva12}[k]; }

}  // namespace dh
