// The buckets, the bucket lid, the checkpoint save and the two ways of recovering the stash.
#include <array>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh {
namespace interaction {
namespace {

using R = Raycasthit;
// Bucket numbers 1, 2, 3, 5, 6; `esitlendi2` serves buckets 1 and 2.
constexpr std::array<Bucket, 5> kBuckets = {{
    {1, "Kova1", &R::Kova, &R::kova, &R::kovaicial1, &R::izin1, &R::izin11, &R::esitlendi2},
    {2, "Kova2", &R::Kova2, &R::kova2, &R::kovaicial2, &R::izin2, &R::izin12, &R::esitlendi2},
    {3, "Kova3", &R::Kova3, &R::kova3, &R::kovaicial3, &R::izin3, &R::izin13, &R::esitlendi3},
    {5, "Kova5", &R::Kova5, &R::kova5, &R::kovaicial5, &R::izin5, &R::izin15, &R::esitlendi5},
    {6, "KovaM", &R::Kova6, &R::kova6, &R::kovaicial6, &R::izin6, &R::izin16, &R::esitlendi6},
}};
constexpr int kMtBucket = 4;  // row of bucket 6, "KovaM", which hides only itself

}  // namespace

std::span<const Bucket> buckets() { return kBuckets; }

// Without a bucket: offer to pick this one up. With one: offer this bucket's stash, if it holds one
// and the record has not been taken back since the capture. Either way the chain ends here.
void targetBucket(Raycasthit& r, int row) {
  const Bucket& b = kBuckets[row];
  if (!r.kovakontrol) {
    offerHand(r);
    r.*b.pickMark = true;
  }
  if (r.*b.izin && r.kovakontrol && r.stashWaiting) {
    offerHand(r);
    r.*b.stashMark = true;
  }
}

void targetLid(Raycasthit& r, int) {
  if (r.kapakel) {
    r.crosshair->setColor(r.Bcolor);
    r.el->setActive(false);
  } else {
    offerHand(r);
    r.kapakel2 = true;
  }
  if (r.kapakel) r.CopAnim->setEnabled(true);
}

}  // namespace interaction

using interaction::Bucket;
using interaction::kBuckets;

namespace {

// Sounds and panels that tell the player the stash came back.
void announceStash(Raycasthit& r) {
  if (r.redstok > 0 || r.yellowstok > 0 || r.greenstok > 0) r.IksirSes->play();
  if (r.BelgeKayit >= 1) {
    r.BelgeSesi->play();
    r.BelgeSay->setActive(true);
  }
  if (r.ParaKayit >= 1) {
    r.ParaSesi->play();
    r.ParaSay->setActive(true);
  }
}

// The key recorded in the stash comes back to hand, and with it the way out.
void regainKey(Raycasthit& r) {
  r.AnahtarImg->setActive(true);
  r.AlmaSesi->play();
  r.Acil = 1;
}

void addRecordedHoldings(Raycasthit& r) {
  r.BelgeAdet += r.BelgeKayit;
  r.ParaAdet += r.ParaKayit;
  r.kirmizideger += r.redstok;
  r.sarideger += r.yellowstok;
  r.yesildeger += r.greenstok;
}

}  // namespace

void Raycasthit::takeStash() {
  if (!(kovaicial1 || kovaicial2 || kovaicial3 || kovaicial5 || kovaicial6)) return;
  for (const Bucket& b : kBuckets) this->*b.stashMark = false;
  if (!stashWaiting) return;
  stashWaiting = false;
  if (Anahtarkayit) regainKey(*this);
  announceStash(*this);
  el->setActive(false);
  crosshair->setColor(Bcolor);
  addRecordedHoldings(*this);
  // The last bucket holding a stash becomes the one whose stash was taken; the chasers' wake-up
  // re-arms it from there.
  for (const Bucket& b : kBuckets) {
    if (!(this->*b.izin)) continue;
    for (const Bucket& other : kBuckets) this->*other.izinTaken = false;
    this->*b.izinTaken = true;
  }
  for (const Bucket& b : kBuckets) this->*b.izin = false;
  if (kirmizideger >= 1) KirmiziButon->setActive(true);
  if (sarideger >= 1) SariButon->setActive(true);
  if (yesildeger >= 1) YesilButon->setActive(true);
}

void Raycasthit::pickUpBuckets() {
  for (std::size_t row = 0; row < kBuckets.size(); ++row) {
    const Bucket& b = kBuckets[row];
    if (!(this->*b.pickMark)) continue;
    KovaSesi->play();
    (this->*b.object)->setActive(false);
    KovaIMG->setActive(true);
    if (row != interaction::kMtBucket) {
      Kova6->setActive(false);
      Kova4->setActive(true);
    }
    if (kovakontrol2 == b.number && !(this->*b.regained) && stashWaiting) {
      this->*b.regained = true;
      giveStashBack();
    }
    kovakontrol = true;
  }
}

void Raycasthit::openLid() {
  if (kapakel2) kapakel = true;
}

namespace {

// Records the taken potions of one colour: the stock, and which potions the chasers' wake-up keeps
// out of the house (the first drink of a colour before the checkpoint brings them all back).
void recordPotion(const Ref<SceneObject>& potion, int stock, int& recorded, int drunk, List<bool>& keptAway, int i) {
  if (potion->activeSelf()) return;
  recorded = stock;
  if (drunk == 0) {
    keptAway[i] = true;
  } else if (drunk >= 1 && drunk <= 4) {
    for (int k = 0; k <= 3; ++k) keptAway[k] = false;
  }
}

}  // namespace

// The record back in hand, as picking up its bucket gives it.
void Raycasthit::giveStashBack() {
  stashWaiting = false;
  addRecordedHoldings(*this);
  // The exit opens only with the key: the stash gives it back only if the checkpoint recorded it.
  if (Anahtarkayit) regainKey(*this);
  announceStash(*this);
  if (kirmizideger != 0) KirmiziButon->setActive(true);
  if (sarideger != 0) SariButon->setActive(true);
  if (yesildeger != 0) YesilButon->setActive(true);
}

void Raycasthit::checkpointSave() {
  // A rest made before the stash was taken back would record what is in hand alone and lose the
  // stash for good; the rest gives it back first, so the new record holds everything collected.
  if (stashWaiting) giveStashBack();
  BelgeKayit = BelgeAdet;
  ParaKayit = ParaAdet;
  if (Acil == 1) {
    if (kovakontrol) Anahtarkayit = true;
  } else if (Acil == 0) {
    Anahtarkayit = false;
  }
  for (std::size_t row = 0; row < interaction::kMtBucket; ++row) {
    const Bucket& b = kBuckets[row];
    if (!(this->*b.object)->activeSelf()) {
      kovakontrol2 = b.number;
      this->*b.izin = true;
    }
  }
  if (!Kova6->activeSelf() && Kova->activeSelf() && Kova2->activeSelf() && Kova3->activeSelf() && Kova5->activeSelf()) {
    kovakontrol2 = 6;
    izin6 = true;
  }
  for (int i = 0; i < Belgeler.length(); ++i) BelgeActive[i] = Belgeler[i]->activeSelf();
  for (int i = 0; i < Paralar.length(); ++i) ParaActive[i] = Paralar[i]->activeSelf();
  if (Kova->activeSelf() && Kova2->activeSelf() && Kova3->activeSelf() && Kova5->activeSelf() && Kova6->activeSelf())
    return;
  for (int i = 0; i < SariIksir.length(); ++i) {
    recordPotion(KirmiziIksir[i], kirmizideger, redstok, Kart, Kiiksir, i);
    recordPotion(SariIksir[i], sarideger, yellowstok, Sart, Saiksir, i);
    recordPotion(YesilIksir[i], yesildeger, greenstok, Yart, Yeiksir, i);
  }
}

}  // namespace dh
