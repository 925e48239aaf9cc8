#pragma once
// The interaction controller's data tables: drawers, wardrobe doors, cushions, buckets and potions,
// each in the game's order and read by one loop. The target chain is built from them.
#include <span>
#include <string>

#include "game/Scripts/Diger/Raycasthit.h"

namespace dh::interaction {

// A mark: a bool field, or one entry of a bool-list field.
struct MarkRef {
  bool Raycasthit::*flag = nullptr;
  List<bool> Raycasthit::*list = nullptr;
  int index = 0;
  bool& in(Raycasthit& r) const { return flag ? r.*flag : (r.*list)[index]; }
};

// --- Drawers and cabinet doors, in index order (entry i uses `Animatorler`[i], flag "Dolap"i).
struct Drawer {
  const char* name;  // the exact name of the scene object the view ray hits
  int piece;         // drawers of one piece of furniture share it; marking one unmarks the others
  float pitch;       // of the sliding sound
};
std::span<const Drawer> drawers();
const std::string& drawerFlag(int drawer);  // "Dolap" followed by the index

// --- Wardrobe doors, in tag order "dondolap1" … "dondolap54".
struct WardrobeDoor {
  int door;           // entry of `Dolap`, `kontrol` and `dolapelkontrol`
  bool offeredBelow;  // offered while yaw < threshold, otherwise while yaw > threshold
  double threshold;   // degrees; compared in double precision (exact for the whole-degree ones)
  Vec3 open;          // open rotation, Euler degrees
  bool creak;         // the press restarts `dolapsesi1`
};
std::span<const WardrobeDoor> wardrobeDoors();
const std::string& wardrobeTag(int row);  // "dondolap" followed by row + 1
bool wardrobeOffered(const WardrobeDoor& d, float yaw);

// --- Cushions, armchairs, ottomans and the table: chain rows in chain order (208 to 211, 223 to 237).
enum class AngleTest { AtMost, Above, AtLeast, AnimDisabled };
struct CushionTarget {
  const char* tag;
  float reach;
  Ref<SceneObject> Raycasthit::*object;
  AngleTest test;   // on the object's x angle (AnimDisabled: its animation controller)
  float threshold;  // degrees
  MarkRef mark;
  int clearFirst, clearCount;  // entries of `Minder` cleared when the row is taken
};
std::span<const CushionTarget> cushionTargets();
// The row's angle test on an x angle in degrees (not for the table's row).
bool cushionAngleHolds(const CushionTarget& c, float x);

// --- Buckets 1, 2, 3, 5, 6.
struct Bucket {
  int number;
  const char* tag;
  Ref<SceneObject> Raycasthit::*object;
  bool Raycasthit::*pickMark;   // `kova`…
  bool Raycasthit::*stashMark;  // `kovaicial`…
  bool Raycasthit::*izin;       // holds a stash its contents mark may take
  bool Raycasthit::*izinTaken;  // `izin1`n: the stash last taken through its contents
  bool Raycasthit::*regained;   // `esitlendi`…: the stash regained by picking this bucket up
};
std::span<const Bucket> buckets();

// --- Potions, in the order yellow, red, green.
struct Potion {
  const char* tagStem;  // followed by 1 … 4
  List<Ref<SceneObject>> Raycasthit::*objects;
  List<bool> Raycasthit::*marks;
  Ref<SceneObject> Raycasthit::*button;
  int Raycasthit::*stock;
  int Raycasthit::*drunk;
  bool Raycasthit::*running;
  float Raycasthit::*clock;
  float Raycasthit::*duration;
  float Raycasthit::*left;
  Ref<TextLabel> Raycasthit::*stockText;
  Ref<TextLabel> Raycasthit::*leftText;
  Ref<SceneObject> Raycasthit::*overlay;
  bool doublesSpeed;  // red
};
enum PotionColour { Yellow = 0, Red = 1, Green = 2 };
std::span<const Potion> potions();
const std::string& potionTag(int colour, int k);  // the tag of potion k (0 … 3) of a colour

}  // namespace dh::interaction
