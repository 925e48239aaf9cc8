#pragma once
// The target chain of the interaction controller: one ordered table of entries (target name or tag,
// reach, guard, effect), built once. The first entry, in table order, whose name or tag equals the
// hit's, whose reach holds and whose guard passes is taken; its effect runs and the chain ends.
//
// Entries are found through an index by name and by tag, so a frame costs two look-ups instead of
// comparing the hit with every entry; the candidates the index yields are tested in table order,
// which keeps the first match, the reaches and the guards exactly as tabled.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/Scripts/Diger/ChainIndex.h"

namespace dh {

class Raycasthit;

namespace interaction {

// A guard or an effect: one function of the controller and the entry's argument (a document's index,
// a drawer's index, a row of a furniture table ...).
using Guard = bool (*)(Raycasthit&, int arg);
using Effect = void (*)(Raycasthit&, int arg);

struct ChainEntry {
  int order = 0;          // position in the game's chain, from 1
  bool byTag = false;     // compares the hit object's tag, otherwise its name
  std::string key;        // exact, case-sensitive
  float reach = 0;        // metres
  bool strict = false;    // distance < reach instead of ≤
  Guard guard = nullptr;  // none: always passes
  Effect effect = nullptr;
  int arg = 0;

  bool reaches(float distance) const { return strict ? distance < reach : distance <= reach; }
};

class TargetChain {
 public:
  explicit TargetChain(std::vector<ChainEntry> entries);

  // Takes the first entry that holds for the hit and runs its effect; false when none holds.
  bool take(Raycasthit& r, const std::string& name, const std::string& tag, float distance) const;

  std::span<const ChainEntry> entries() const { return entries_; }

 private:
  std::vector<ChainEntry> entries_;
  ChainIndex byName_, byTag_;
};

// The game's chain, all 237 entries.
const TargetChain& targetChain();

// --- The rows' guards and effects, each defined with the targets it belongs to.

// Shared by every row: the crosshair turns to the "targeted" colour and the hand button is shown.
void offerHand(Raycasthit& r);

// Collectibles (documents, money bags, key) and the hints shown instead without a bucket.
bool noBucketNoHint(Raycasthit& r, int);  // no bucket carried, hint panels 3 to 7 hidden
bool bucketCarried(Raycasthit& r, int);
void showHint(Raycasthit& r, int panel);
void markKey(Raycasthit& r, int);
void markDocument(Raycasthit& r, int index);
void markMoney(Raycasthit& r, int index);

// Potions: arg = colour * 4 + k, colours in the order yellow, red, green.
void markPotion(Raycasthit& r, int arg);

// Flashlights: arg = the entry of `Aktive`.
bool noFlashlightHeld(Raycasthit& r, int);
void markFlashlight(Raycasthit& r, int mark);

// Buckets: arg = the row of the bucket table; the lid.
void targetBucket(Raycasthit& r, int row);
void targetLid(Raycasthit& r, int);

// Drawers: arg = drawer index.
void markDrawer(Raycasthit& r, int drawer);

// Beds: arg = bed index.
bool bedOffersRest(Raycasthit& r, int bed);
void targetBed(Raycasthit& r, int bed);

// Wardrobe doors: arg = the row of the wardrobe table.
bool wardrobeClosed(Raycasthit& r, int row);
void markWardrobe(Raycasthit& r, int row);

// Cushions, armchairs, ottomans and the table: arg = the row of the cushion table.
bool cushionAtRest(Raycasthit& r, int row);
void markCushion(Raycasthit& r, int row);

}  // namespace interaction
}  // namespace dh
