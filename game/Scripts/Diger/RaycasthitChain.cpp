// The target chain: the table of all 237 entries in the game's order, and its index.
#include "game/Scripts/Diger/RaycasthitChain.h"

#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh::interaction {

TargetChain::TargetChain(std::vector<ChainEntry> entries) : entries_(std::move(entries)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const ChainEntry& e = entries_[i];
    (e.byTag ? byTag_ : byName_).add(e.key, static_cast<std::uint16_t>(i));
  }
}

bool TargetChain::take(Raycasthit& r, const std::string& name, const std::string& tag, float distance) const {
  const std::vector<std::uint16_t>& named = byName_.find(name);
  const std::vector<std::uint16_t>& tagged = byTag_.find(tag);
  // Both candidate lists are in table order; walk them merged so the first match stays the first.
  std::size_t a = 0, b = 0;
  while (a < named.size() || b < tagged.size()) {
    const bool fromName = b >= tagged.size() || (a < named.size() && named[a] < tagged[b]);
    const ChainEntry& e = entries_[fromName ? named[a++] : tagged[b++]];
    if (!e.reaches(distance)) continue;
    if (e.guard && !e.guard(r, e.arg)) continue;
    e.effect(r, e.arg);
    return true;
  }
  return false;
}

namespace {

std::vector<ChainEntry> buildChain() {
  std::vector<ChainEntry> c;
  auto add = [&c](bool byTag, std::string key, float reach, Guard guard, Effect effect, int arg, bool strict = false) {
    c.push_back({static_cast<int>(c.size()) + 1, byTag, std::move(key), reach, strict, guard, effect, arg});
  };
  constexpr bool kName = false, kTag = true;

  // 1: the house key.
  add(kName, "EvAnahtari", 1.8f, nullptr, markKey, 0);

  // 2–13: a potion without a bucket shows hint 2; red, yellow, green.
  for (int colour : {Red, Yellow, Green})
    for (int k = 0; k < 4; ++k) add(kTag, potionTag(colour, k), 1.8f, noBucketNoHint, showHint, 2);

  // 14, 15: a document or a money bag without a bucket shows hint 0 or 1.
  add(kTag, "Belgeler", 2.25f, noBucketNoHint, showHint, 0);
  add(kTag, "Paralar", 2.25f, noBucketNoHint, showHint, 1);

  // 16–45: the documents; "Belge3" and "Belge13" reach the whole ray.
  for (int n = 1; n <= 30; ++n)
    add(kName, "Belge" + std::to_string(n), n == 3 || n == 13 ? 2.4f : 2.25f, bucketCarried, markDocument, n - 1);

  // 46–55: the money bags.
  for (int n = 1; n <= 10; ++n) add(kName, "ParaCantasi" + std::to_string(n), 2.25f, bucketCarried, markMoney, n - 1);

  // 56–135: drawers and cabinet doors, by the exact object name.
  for (std::size_t i = 0; i < drawers().size(); ++i)
    add(kName, drawers()[i].name, 1.8f, nullptr, markDrawer, static_cast<int>(i));

  // 136–141: the beds, except the checkpoint bed.
  for (int b = 0; b < 6; ++b) add(kTag, "yatak" + std::to_string(b), 2.1f, bedOffersRest, targetBed, b);

  // 142–195: wardrobe doors while still on their closed side.
  for (std::size_t row = 0; row < wardrobeDoors().size(); ++row)
    add(kTag, wardrobeTag(static_cast<int>(row)), 2.4f, wardrobeClosed, markWardrobe, static_cast<int>(row));

  // 196–207: the potions with a bucket; yellow, red, green; "Kirmiziİksir1" reaches 2.1 m.
  for (int colour : {Yellow, Red, Green})
    for (int k = 0; k < 4; ++k)
      add(kTag, potionTag(colour, k), colour == Red && k == 0 ? 2.1f : 1.8f, bucketCarried, markPotion, colour * 4 + k);

  // 208–211: the black armchair cushions (the first four rows of the cushion table).
  const auto cushions = cushionTargets();
  for (int row = 0; row < 4; ++row) add(kTag, cushions[row].tag, cushions[row].reach, cushionAtRest, markCushion, row);

  // 212–216: the buckets; 217: the lid. Their inner conditions live in the effects: they always end the chain.
  for (std::size_t row = 0; row < buckets().size(); ++row)
    add(kTag, buckets()[row].tag, 1.8f, nullptr, targetBucket, static_cast<int>(row));
  add(kTag, "KovaKapak", 1.8f, nullptr, targetLid, 0);

  // 218–222: the flashlights while none is held; "Fener2" … "Fener5" strictly closer than 1.8 m.
  add(kTag, "Fener1", 1.8f, noFlashlightHeld, markFlashlight, 0);
  for (int n = 2; n <= 5; ++n)
    add(kTag, "Fener" + std::to_string(n), 1.8f, noFlashlightHeld, markFlashlight, n + 7, /*strict=*/true);

  // 223–237: armchairs, cushions, ottomans, floor cushions and, last, the table.
  for (std::size_t row = 4; row < cushions.size(); ++row)
    add(kTag, cushions[row].tag, cushions[row].reach, cushionAtRest, markCushion, static_cast<int>(row));

  return c;
}

}  // namespace

const TargetChain& targetChain() {
  static const TargetChain chain(buildChain());
  return chain;
}

}  // namespace dh::interaction
