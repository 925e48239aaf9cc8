// The 80 drawers and small cabinet doors: each moved by its own animation controller through the
// flag "Dolap"i, grouped into pieces of furniture of which one press moves at most one drawer.
#include <array>
#include <string>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh {
namespace interaction {
namespace {

// Index order; drawers of one piece are neighbours and share the piece number.
constexpr std::array<Drawer, 80> kDrawers = {{
    // 0–2
    {"GothicCommode_01_door01.004 (1)", 0, 1.2f},
    {"GothicCommode_01_door02.004 (1)", 0, 1.2f},
    {"GothicCommode_01_door03.004 (1)", 0, 1.2f},
    // 3–6
    {"WoodenTable_03_drawer02.003", 1, 1},
    {"WoodenTable_03_drawer01.003", 1, 1},
    {"WoodenTable_03_drawer03.003", 1, 0.75f},
    {"WoodenTable_03_drawer04.003", 1, 0.75f},
    // 7
    {"painted_wooden_cabinet_02_drawer", 2, 1.2f},
    // 8–9
    {"painted_wooden_cabinet_drawer_02.002", 3, 1},
    {"painted_wooden_cabinet_drawer_01.002", 3, 1},
    // 10
    {"painted_wooden_nightstand_drawer.001", 4, 1.2f},
    // 11–13
    {"GothicCommode_01_door01.002", 5, 1.2f},
    {"GothicCommode_01_door02.002", 5, 1.2f},
    {"GothicCommode_01_door03.002", 5, 1.2f},
    // 14–19
    {"vintage_wooden_drawer_01_drawer03.002", 6, 0.9f},
    {"vintage_wooden_drawer_01_drawer02.002", 6, 0.9f},
    {"vintage_wooden_drawer_01_drawer01.002", 6, 0.9f},
    {"vintage_wooden_drawer_01_drawer06.002", 6, 0.9f},
    {"vintage_wooden_drawer_01_drawer05.002", 6, 0.9f},
    {"vintage_wooden_drawer_01_drawer04.002", 6, 0.9f},
    // 20–21
    {"painted_wooden_cabinet_drawer_02.003", 7, 1.2f},
    {"painted_wooden_cabinet_drawer_01.003", 7, 1.2f},
    // 22–24
    {"GothicCommode_01_door01.004", 8, 1.2f},
    {"GothicCommode_01_door02.004", 8, 1.2f},
    {"GothicCommode_01_door03.004", 8, 1.2f},
    // 25–27
    {"GothicCommode_01_door01.003", 9, 1.2f},
    {"GothicCommode_01_door02.003", 9, 1.2f},
    {"GothicCommode_01_door03.003", 9, 1.2f},
    // 28–31
    {"WoodenTable_03_drawer02.002", 10, 1},
    {"WoodenTable_03_drawer01.002", 10, 1},
    {"WoodenTable_03_drawer03.002", 10, 0.75f},
    {"WoodenTable_03_drawer04.002", 10, 0.75f},
    // 32–35
    {"drawer_cabinet_drawer_01.002", 11, 1.2f},
    {"drawer_cabinet_drawer_02.002", 11, 1.2f},
    {"drawer_cabinet_drawer_03.002", 11, 1.2f},
    {"drawer_cabinet_drawer_04.002", 11, 1.2f},
    // 36–41
    {"vintage_wooden_drawer_01_drawer03.001", 12, 0.9f},
    {"vintage_wooden_drawer_01_drawer02.001", 12, 0.9f},
    {"vintage_wooden_drawer_01_drawer01.001", 12, 0.9f},
    {"vintage_wooden_drawer_01_drawer06.001", 12, 0.9f},
    {"vintage_wooden_drawer_01_drawer05.001", 12, 0.9f},
    {"vintage_wooden_drawer_01_drawer04.001", 12, 0.9f},
    // 42–45
    {"drawer_cabinet_drawer_01.001", 13, 1.2f},
    {"drawer_cabinet_drawer_02.001", 13, 1.2f},
    {"drawer_cabinet_drawer_03.001", 13, 1.2f},
    {"drawer_cabinet_drawer_04.001", 13, 1.2f},
    // 46–48
    {"GothicCommode_01_door01", 14, 1.2f},
    {"GothicCommode_01_door02", 14, 1.2f},
    {"GothicCommode_01_door03", 14, 1.2f},
    // 49–50
    {"painted_wooden_cabinet_drawer_02.001", 15, 1.2f},
    {"painted_wooden_cabinet_drawer_01.001", 15, 1.2f},
    // 51
    {"painted_wooden_nightstand_drawer.002", 16, 1.2f},
    // 52–53
    {"painted_wooden_cabinet_drawer_02.004", 17, 1.2f},
    {"painted_wooden_cabinet_drawer_02.0041", 17, 1.2f},
    // 54–56
    {"GothicCommode_01_door01.005", 18, 1.2f},
    {"GothicCommode_01_door02.005", 18, 1.2f},
    {"GothicCommode_01_door03.005", 18, 1.2f},
    // 57–60
    {"drawer_cabinet_drawer_01.003", 19, 1.2f},
    {"drawer_cabinet_drawer_02.003", 19, 1.2f},
    {"drawer_cabinet_drawer_03.003", 19, 1.2f},
    {"drawer_cabinet_drawer_04.003", 19, 1.2f},
    // 61–64
    {"WoodenTable_03_drawer02", 20, 1},
    {"WoodenTable_03_drawer01", 20, 1},
    {"WoodenTable_03_drawer03", 20, 0.75f},
    {"WoodenTable_03_drawer04", 20, 0.75f},
    // 65–67
    {"GothicCommode_01_door01.006", 21, 1.2f},
    {"GothicCommode_01_door02.006", 21, 1.2f},
    {"GothicCommode_01_door03.006", 21, 1.2f},
    // 68–73
    {"vintage_wooden_drawer_01_drawer03.004", 22, 0.9f},
    {"vintage_wooden_drawer_01_drawer02.004", 22, 0.9f},
    {"vintage_wooden_drawer_01_drawer01.004", 22, 0.9f},
    {"vintage_wooden_drawer_01_drawer06.004", 22, 0.9f},
    {"vintage_wooden_drawer_01_drawer05.004", 22, 0.9f},
    {"vintage_wooden_drawer_01_drawer04.004", 22, 0.9f},
    // 74–79
    {"vintage_wooden_drawer_01_drawer03.005", 23, 0.9f},
    {"vintage_wooden_drawer_01_drawer02.005", 23, 0.9f},
    {"vintage_wooden_drawer_01_drawer01.005", 23, 0.9f},
    {"vintage_wooden_drawer_01_drawer06.005", 23, 0.9f},
    {"vintage_wooden_drawer_01_drawer05.005", 23, 0.9f},
    {"vintage_wooden_drawer_01_drawer04.005", 23, 0.9f},
}};

}  // namespace

// The span points into the static table, so it stays valid for the whole run. A row's position is
// also its index in Animatorler, CekElKontrol and CekKontrol and the number in its flag name, so
// inserting or moving a row shifts all of these for the rows after it.
std::span<const Drawer> drawers() { return kDrawers; }

// The 80 names are built once, on the first call; later calls return a reference to the stored
// string, so lookups from markDrawer and toggleDrawers build nothing new. The index is not checked
// and must be 0 to 79.
const std::string& drawerFlag(int drawer) {
  static const auto flags = [] {
    std::array<std::string, kDrawers.size()> f;
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = "Dolap" + std::to_string(i);
    return f;
  }();
  return flags[drawer];
}

// Makes this drawer the one its piece offers. Walking outward until the piece number changes finds
// the whole piece only because its rows are neighbours. For drawer 16 of piece 6 the walk down
// clears 15 and 14 and stops at 13 (piece 5), and the walk up clears 17 to 19 and stops at 20
// (piece 7). Drawer 7 is alone in its piece, so nothing is cleared.
void markDrawer(Raycasthit& r, int drawer) {
  r.CekElKontrol[drawer] = true;
  const int piece = kDrawers[drawer].piece;
  // The view can pass from one drawer to the next without an idle reset between them, so a
  // neighbour's mark may still be set; left there, one press would move both.
  for (int j = drawer - 1; j >= 0 && kDrawers[j].piece == piece; --j) r.CekElKontrol[j] = false;
  // The bounds test must come before the row is read: from drawer 79 the walk starts at 80, one
  // past the table.
  for (int j = drawer + 1; j < static_cast<int>(kDrawers.size()) && kDrawers[j].piece == piece; ++j)
    r.CekElKontrol[j] = false;
  offerHand(r);
  // Stored now so that a later press knows which way to move: toggleDrawers reads this copy and
  // not the controller.
  r.CekKontrol[drawer] = r.Animatorler[drawer]->flag(drawerFlag(drawer));
}

}  // namespace interaction

// Acts on the marks left by markDrawer and does not clear them: a mark goes when another drawer of
// the same piece is marked or when idleReset runs. A second press with the view still on the
// drawer therefore finds it marked and, once a frame has read the new flag, moves it back.
void Raycasthit::toggleDrawers() {
  using interaction::kDrawers;
  for (int i = 0; i < static_cast<int>(kDrawers.size()); ++i) {
    if (!CekElKontrol[i]) continue;
    // The choice rests on the state read by the last frame that took this drawer's entry. Opening
    // plays `CekmeceKapat` and closing `CekmeceAc`: the game's clips are paired that way round.
    const bool open = !CekKontrol[i];
    // Drawer 12 read as false gives open = true, so Dolap12 is set and CekmeceKapat plays at pitch
    // 1.2.
    Animatorler[i]->setFlag(interaction::drawerFlag(i), open);
    SoundSource& sound = open ? *CekmeceKapat : *CekmeceAc;
    // Both sounds are shared by the whole table, so the pitch has to be set before each play, or
    // the 0.75 of one drawer would carry over to the next.
    sound.setPitch(kDrawers[i].pitch);
    sound.play();
  }
}

}  // namespace dh
