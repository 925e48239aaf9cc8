// Pause and continue, the confirmation of going back to the menu, restart after death and quitting.
#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Visibility.h"

namespace dh {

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
