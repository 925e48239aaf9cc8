// The 54 wardrobe and cupboard doors: offered while their yaw is on the closed side of a threshold,
// a press sets the swing flag for good, and every frame turns a swinging door toward its open rotation.
#include <array>
#include <string>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh {
namespace interaction {
namespace {

// Tag order: "dondolap"n is door n, except "dondolap50" (door 0) and "dondolap51" … "dondolap54"
// (doors 50 … 53). Fields: door, offered below (else above) the threshold, threshold, open rotation,
// creak.
constexpr std::array<WardrobeDoor, 54> kDoors = {{
    {1, true, 180.3, {90, 0, -270}, true},     // "dondolap1"
    {2, false, 89.7, {90, 0, 0}, false},       // "dondolap2"
    {3, false, 172, {90, 0, -90}, true},       // "dondolap3"
    {4, true, 183, {90, 0, -270}, false},      // "dondolap4"
    {5, false, 172, {90, 0, -90}, true},       // "dondolap5"
    {6, true, 183, {90, 0, -270}, false},      // "dondolap6"
    {7, false, 168, {90, 0, -90}, true},       // "dondolap7"
    {8, true, 186, {90, 0, -270}, false},      // "dondolap8"
    {9, false, 162, {90, 0, -90}, true},       // "dondolap9"
    {10, true, 192, {90, 0, -270}, false},     // "dondolap10"
    {11, true, 270.3, {90, 0, 0}, true},       // "dondolap11"
    {12, false, 89.7, {90, 0, 0}, false},      // "dondolap12"
    {13, false, 89.7, {90, 0, 0}, true},       // "dondolap13"
    {14, true, 90.3, {90, 0, -180}, false},    // "dondolap14"
    {15, false, 89.7, {90, 0, 0}, true},       // "dondolap15"
    {16, false, 89.7, {90, 0, 0}, false},      // "dondolap16"
    {17, true, 90.3, {90, 0, -180}, true},     // "dondolap17"
    {18, true, 90.3, {90, 0, -180}, false},    // "dondolap18"
    {19, false, 195, {90, 0, 180}, true},      // "dondolap19"
    {20, true, 270.3, {90, 0, 0}, false},      // "dondolap20"
    {21, true, 180.3, {0, -90, -180}, false},  // "dondolap21"
    {22, false, 354, {90, 0, 90}, false},      // "dondolap22"
    {23, true, 0.3, {90, 0, -90}, true},       // "dondolap23"
    {24, false, 89.7, {90, 0, 0}, false},      // "dondolap24"
    {25, true, 90.3, {90, 0, -180}, true},     // "dondolap25"
    {26, false, 89.7, {90, 0, 0}, false},      // "dondolap26"
    {27, true, 90.3, {90, 0, -180}, true},     // "dondolap27"
    {28, true, 0.3, {90, 0, -90}, false},      // "dondolap28"
    {29, false, 354, {90, 0, 90}, true},       // "dondolap29"
    {30, false, 354, {90, 0, 90}, false},      // "dondolap30"
    {31, true, 0.3, {90, 0, -90}, true},       // "dondolap31"
    {32, false, 354, {90, 0, 90}, false},      // "dondolap32"
    {33, false, 354, {90, 0, 90}, true},       // "dondolap33"
    {34, true, 0.3, {90, 0, -90}, false},      // "dondolap34"
    {35, true, 0.3, {90, 0, -90}, true},       // "dondolap35"
    {36, false, 336, {0, -75, 0}, false},      // "dondolap36"
    {37, true, 180.3, {-180, 75, 0}, true},    // "dondolap37"
    {38, false, 357, {0, -75, 0}, false},      // "dondolap38"
    {39, true, 189, {-180, 75, 0}, true},      // "dondolap39"
    {40, false, 351, {0, -75, 0}, false},      // "dondolap40"
    {41, true, 189, {-180, 75, 0}, true},      // "dondolap41"
    {42, false, 267, {-180, 0, 0}, false},     // "dondolap42"
    {43, true, 273, {0, -15, 180}, true},      // "dondolap43"
    {44, false, 261, {-180, 15, 0}, false},    // "dondolap44"
    {45, true, 273, {0, -60, -180}, true},     // "dondolap45"
    {46, false, 177, {-180, -30, 0}, false},   // "dondolap46"
    {47, true, 186, {-180, 75, 0}, true},      // "dondolap47"
    {48, false, 177, {-180, -75, 0}, false},   // "dondolap48"
    {49, true, 186, {-180, 75, 0}, true},      // "dondolap49"
    {0, true, 183, {60, -90, -180}, false},    // "dondolap50"
    {50, false, 348, {90, 0, 90}, true},       // "dondolap51"
    {51, true, 6, {90, 0, -90}, false},        // "dondolap52"
    {52, false, 342, {90, 0, 90}, true},       // "dondolap53"
    {53, true, 12, {90, 0, -90}, false},       // "dondolap54"
}};

}  // namespace

std::span<const WardrobeDoor> wardrobeDoors() { return kDoors; }

const std::string& wardrobeTag(int row) {
  static const auto tags = [] {
    std::array<std::string, kDoors.size()> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = "dondolap" + std::to_string(i + 1);
    return t;
  }();
  return tags[row];
}

// The fractional thresholds (0.3, 89.7, 90.3, 180.3, 270.3) are the game's double-precision
// comparisons; a whole-degree threshold compares the same in either precision.
bool wardrobeOffered(const WardrobeDoor& d, float yaw) {
  const double y = yaw;
  return d.offeredBelow ? y < d.threshold : y > d.threshold;
}

bool wardrobeClosed(Raycasthit& r, int row) {
  const WardrobeDoor& d = kDoors[row];
  return wardrobeOffered(d, r.Dolap[d.door]->eulerAngles().y);
}

void markWardrobe(Raycasthit& r, int row) {
  r.kontrol[kDoors[row].door] = true;
  offerHand(r);
}

}  // namespace interaction

using interaction::kDoors;
using interaction::WardrobeDoor;

void Raycasthit::openWardrobes() {
  for (const WardrobeDoor& d : kDoors) {
    if (!kontrol[d.door]) continue;
    dolapelkontrol[d.door] = true;
    if (d.creak) {
      // Switching the creak off and on restarts a source that plays when enabled.
      dolapsesi1->setEnabled(false);
      dolapsesi1->setEnabled(true);
    }
    Tikit->play();
    kontrol[d.door] = false;
  }
}

void Raycasthit::swingWardrobes() {
  for (const WardrobeDoor& d : kDoors) {
    if (!dolapelkontrol[d.door]) continue;
    SceneObject& door = *Dolap[d.door];
    door.setRotation(nlerpClamped(door.rotation(), eulerToQuat(d.open), DolapHiz * deltaTime()));
  }
}

}  // namespace dh
