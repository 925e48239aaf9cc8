// Pause and continue, the confirmation of going back to the menu, restart after death and quitting.
#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/GameSounds.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Visibility.h"

namespace dh {

// Pausing only stops game time and holds the listed sounds; every script keeps running its frame.
void MainMenu::PauseClick() {
  engine().setTimeScale(0);
  hide({PauseButton});
  show({ContinueButton, image, Ayarlar, SensitivityImg, BacktoMenuButton});
  pauseHeldSounds(*this, true);
  Click->play();
}

void MainMenu::ContinueClick() {
  engine().setTimeScale(1);
  show({PauseButton});
  hide({ContinueButton, image, Ayarlar, SensitivityImg, BacktoMenuButton, WarningButton});
  // Resuming a source that is not paused does nothing, so a sound silent at the pause stays silent.
  forEachHeldSound(*this, true, [](Ref<SoundSource>& s, bool) { s->unPause(); });
  Click->play();
}

void MainMenu::BackToMenu() {
  ButonSes->play();
  hide({Ayarlar, SensitivityImg, BacktoMenuButton});
  show({WarningButton});  // time stays stopped
}

void MainMenu::WarningNo() {
  ButonSes->play();
  show({Ayarlar, SensitivityImg, BacktoMenuButton});
  hide({WarningButton});
}

void MainMenu::WarningYes() {
  ButonSes->play();
  engine().setTimeScale(1);
  autoreloadscene->setEnabled(true);  // the reload's start-up, with "Restart" at 0, shows the main menu
}

void MainMenu::ExitButton() {
  ButonSes->play();
  engine().quit();
}

// The death panel's button: no sound, and the time scale stays as the death left it.
void MainMenu::Restart() {
  prefs().setInt("Restart", 1);
  autoreloadscene->setEnabled(true);
}

}  // namespace dh
