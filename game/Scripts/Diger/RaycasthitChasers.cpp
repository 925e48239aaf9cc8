// What the interaction controller reaches in the chasers: one controller of each group, whose monster
// list every controller of the group shares, and the monsters the wake-up end puts back in the house.
#include <array>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

void Raycasthit::findChasers() {
  korkutakip = find<KorkuTakip>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip5 = find<KorkuTakip5>();
  korkutakip6 = find<KorkuTakip6>();
}

// Every group's monsters, hidden ones by a capture or the green potion too; empty entries are skipped.
void Raycasthit::showChasers() {
  const std::array<Chaser*, 6> groups{korkutakip.get(),  korkutakip2.get(), korkutakip3.get(),
                                      korkutakip4.get(), korkutakip5.get(), korkutakip6.get()};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    List<Ref<SceneObject>>& monsters = Ref<Chaser>(groups[g])->monsters();
    for (int i = 0; i < kChaserGroups[g].size; ++i)
      if (monsters[i]) monsters[i]->setActive(true);
  }
}

}  // namespace dh
