// The options: quality, music, language and difficulty, each stored at once and applied at once.
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/Diger/GameSounds.h"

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
}

void MainMenu::SoundButon1() {
  if (Ayarlar->activeSelf()) Tik->play();
  const bool on = SoundToggle1->isOn();
  for (auto music : musicSources(*raycasthit)) music->setMuted(!on);
  toggle7->setActive(on);
  prefs().setInt("Sounds1", on ? 1 : 0);
}

}  // namespace dh
