// The options: quality, music, effects, language and difficulty, each stored at once and applied at once.
#include "game/Scripts/Diger/GameSounds.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/KorkuTakip.h"

namespace dh {

void MainMenu::chooseQuality(const QualityRow& row) {
  if (prefs().getInt("Quality") != row.level) Tik->play();
  prefs().setInt("Quality", row.level);
  showMark(*this, kQualities, row);
  engine().setQualityLevel(row.level);
}

void MainMenu::chooseLanguage(const LanguageRow& row) {
  if (prefs().getInt("Language") == row.value) return;
  Tik->play();
  showMark(*this, kLanguages, row);
  prefs().setInt("Language", row.value);
  applyTexts(row);
  for (const auto& panel : raycasthit->Tanitim) panel->setActive(false);  // any open hint closes
}

void MainMenu::applyTexts(const LanguageRow& row) {
  const List<std::string>& texts = this->*row.texts;
  for (std::size_t i = 0; i < TEXT.size(); ++i) TEXT[i]->setText(texts[i]);
}

void MainMenu::chooseDifficulty(const DifficultyRow& row) {
  if (prefs().getInt("Zorluk") != row.level) Tik->play();
  prefs().setInt("Zorluk", row.level);
  showMark(*this, kDifficulties, row);
  setChaserSpeeds(row.chaserSpeed);
}

void MainMenu::setMusic(bool on) {
  forEachMusic(*raycasthit, [&](Ref<SoundSource>& s) { s->setMuted(!on); });
}

void MainMenu::setEffects(bool on, bool withPat) {
  const auto set = [&](Ref<SoundSource>& s) { s->setMuted(!on); };
  set(PM->FootStep);
  set(UyanKork);
  for (Ref<KapiSes>& door : KS) set(door->doorSound);
  set(korkutakip->KorkUyu);
  // The chasers' wake-up growl is a scare sound too: with effects off it is not heard either.
  for (Chaser* c : chasers()) set(Ref<Chaser>(c)->uyankork);
  Raycasthit& rh = *raycasthit;
  for (RaycasthitSound s : kRaycasthitEffects) set(rh.*s);
  Kabuslar& k = *kabuslar;
  for (KabuslarSound s : kKabuslarEffects)
    if (withPat || s != &Kabuslar::Pat) set(k.*s);
  forEachScareSound(*this, set);
}

// The two switches read their toggle when they run; a switch set from elsewhere while the settings
// panel is hidden changes the sound and the store without a tick.
void MainMenu::SoundButon1() {
  if (Ayarlar->activeSelf()) Tik->play();
  const bool on = SoundToggle1->isOn();
  setMusic(on);
  toggle7->setActive(on);
  prefs().setInt("Sounds1", on ? 1 : 0);
}

void MainMenu::SoundButon2() {
  if (Ayarlar->activeSelf()) Tik->play();
  const bool on = SoundToggle2->isOn();
  setEffects(on, false);
  toggle8->setActive(on);
  prefs().setInt("Sounds2", on ? 1 : 0);
}

void MainMenu::PauseAwayButton() {
  if (Ayarlar->activeSelf()) Tik->play();
  const bool on = AwayToggle->isOn();
  AwayMark->setActive(on);
  prefs().setInt("PauseAway", on ? 1 : 0);
}

// The caps in the order a press moves through them; a stored value that is none of them counts as none.
constexpr int kFrameCaps[] = {0, 60, 30};

void MainMenu::showFrameCap(int cap) {
  CapNone->setActive(cap != 60 && cap != 30);
  Cap60->setActive(cap == 60);
  Cap30->setActive(cap == 30);
}

void MainMenu::FrameCapButton() {
  Tik->play();
  const int cap = prefs().getInt("FrameCap");
  int next = kFrameCaps[1];
  for (std::size_t i = 0; i < std::size(kFrameCaps); ++i)
    if (kFrameCaps[i] == cap) next = kFrameCaps[(i + 1) % std::size(kFrameCaps)];
  prefs().setInt("FrameCap", next);
  showFrameCap(next);
}

}  // namespace dh
