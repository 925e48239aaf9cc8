// What the interaction controller reaches in the chasers: one controller of each group, whose monster
// list every controller of the group shares, and the monsters the wake-up end puts back in the house.
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Every group's monsters, hidden ones by a capture or the green potion too; empty entries are skipped.
void Raycasthit::showChasers() {
  const std::array<Chaser*, 6> groups = chasers();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    List<Ref<SceneObject>>& monsters = Ref<Chaser>(groups[g])->monsters();
    for (int i = 0; i < kChaserGroups[g].size; ++i)
      if (monsters[i]) monsters[i]->setActive(true);
  }
}

}  // namespace dh
