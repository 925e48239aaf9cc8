/*
 * Registers group 5's script type with its spots and monster list after the common chaser entries,
 * and reads a spot field by index.
 */
#include "game/Scripts/Korkular/KorkuTakip5.h"

#include <array>

#include "game/Scripts/Korkular/ChaserType.h"

namespace dh {

// The first call builds the type and later calls return the same object; the 5 keeps "korkutakip5"
// out of its fields.
const ScriptType& KorkuTakip5::type() {
  static const ScriptType t = chaserType<KorkuTakip5>("KorkuTakip5", 5)
                                  .field("Yuvalar5", &KorkuTakip5::Yuvalar5)
                                  .field("Yuva17", &KorkuTakip5::Yuva17)
                                  .field("Yuva18", &KorkuTakip5::Yuva18)
                                  .field("Yuva19", &KorkuTakip5::Yuva19)
                                  .field("Yuva20", &KorkuTakip5::Yuva20)
                                  .field("Korku5", &KorkuTakip5::Korku5)
                                  .build();
  return t;
}

// The order of the fields sets the numbering: k = 1 gives Yuva18, and k must not pass 3.
Vec3 KorkuTakip5::spotField(int k) const { return std::array{Yuva17, Yuva18, Yuva19, Yuva20}[k]; }

}  // namespace dh
