// The key, the documents and the money bags: their chain rows, the hand's blocks 1 to 3, the
// counters and the difficulty's mission targets.
#include <string>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace dh {

void Raycasthit::takeKey() {
  if (!anahtarcontrol) return;
  for (Ref<SceneObject>& key : Anahtar) key->setActive(false);
  AnahtarImg->setActive(true);
  Acil = 1;
  AlmaSesi->play();
  anahtarcontrol = false;
}

namespace {

// Takes every marked item of one kind that still lies in the house. The marks stay until the idle
// reset, so a later press (at a bed, say) finds marks of items already taken: those are not counted twice.
void takeMarked(List<bool>& marks, List<Ref<SceneObject>>& items, const Ref<SoundSource>& sound, int& count,
                const Ref<SceneObject>& counterPanel) {
  for (int i = 0; i < marks.length(); ++i) {
    if (!marks[i] || !items[i]->activeSelf()) continue;
    sound->play();
    count += 1;
    items[i]->setActive(false);
    if (!counterPanel->activeSelf()) counterPanel->setActive(true);
  }
}

// Documents and money bags the exit door asks for at each difficulty, 1 to 6.
constexpr int kMissionDocuments[] = {12, 15, 18, 21, 25, 30};
constexpr int kMissionMoney[] = {3, 4, 5, 6, 8, 10};

}  // namespace

void Raycasthit::takeDocuments() { takeMarked(Belgekontrol, Belgeler, BelgeSesi, BelgeAdet, BelgeSay); }

void Raycasthit::takeMoney() { takeMarked(Parakontrol, Paralar, ParaSesi, ParaAdet, ParaSay); }

void Raycasthit::showMissionTargets(int level) {
  MissionBelge->setText(std::to_string(kMissionDocuments[level - 1]));
  Missionpara->setText(std::to_string(kMissionMoney[level - 1]));
}

void Raycasthit::refreshCounters() {
  TopBelge->setText(std::to_string(BelgeAdet));
  TopPara->setText(std::to_string(ParaAdet));
}

namespace interaction {

bool noBucketNoHint(Raycasthit& r, int) { return !r.KovaIMG->activeSelf() && r.hintsHidden({3, 4, 5, 6, 7}); }
bool bucketCarried(Raycasthit& r, int) { return r.KovaIMG->activeSelf(); }

void showHint(Raycasthit& r, int panel) { r.Tanitim[panel]->setActive(true); }

void markKey(Raycasthit& r, int) {
  r.anahtarcontrol = true;
  offerHand(r);
}

void markDocument(Raycasthit& r, int index) {
  r.Belgekontrol[index] = true;
  offerHand(r);
}

void markMoney(Raycasthit& r, int index) {
  r.Parakontrol[index] = true;
  offerHand(r);
}

}  // namespace interaction
}  // namespace dh
