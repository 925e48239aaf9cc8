// The page buttons: first-run language and warning pages, main menu, difficulty page, story page.
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/Visibility.h"

namespace dh {

// Restarts a button sound that the scene sets to play when enabled.
void MainMenu::reenableButtonSound() {
  ButonSes->setEnabled(false);
  ButonSes->setEnabled(true);
}

void MainMenu::GecButton3() {
  reenableButtonSound();
  hide({Next3, Ayarlar});
  show({KaliteImg, SoundImg});  // the settings panel is whole from now on
  show({PlayWarning, Next4, Back3});
}

void MainMenu::GeriButton3() {
  ButonSes->play();
  show({Next3, Ayarlar});
  hide({KaliteImg, SoundImg, PlayWarning, Back3, Next4});
}

void MainMenu::GecButton4() {
  prefs().setInt("Giris", 1);  // from now on start-up opens the main menu
  Tik->play();
  hide({Next4, Back3, PlayWarning});
  show({PlayButonu, OptionsButonu, ExitButonu, Isim, PPButonu});
}

void MainMenu::StartButton() {
  reenableButtonSound();
  hide({PlayButonu, OptionsButonu, ExitButonu, PPButonu});
  show({Zorluk, Back, Next});
  raycasthit->Aydinlatma[0]->setActive(true);  // the lighting of the floor the game begins on
}

void MainMenu::OptionsButton() {
  reenableButtonSound();
  show({Back});
  hide({PlayButonu, OptionsButonu, ExitButonu, PPButonu});
  show({Ayarlar});
}

void MainMenu::GeriButton() {
  ButonSes->play();
  show({PlayButonu, OptionsButonu, ExitButonu, PPButonu});
  hide({Back, Next, Ayarlar, Zorluk});
}

void MainMenu::GecButton() {
  ButonSes->play();
  show({Hikaye});
  hide({Back, Next});
  show({Back2, Next2});
  hide({Zorluk});
  show({RewindButton});
  const Vec3 page = Hikaye->position();
  HikayeTransform->setPosition(Vec3(page.x, yukseklik, page.z));  // the story starts from its beginning
}

void MainMenu::GeriButton2() {
  ButonSes->play();
  hide({Hikaye});
  show({Back, Next});
  hide({Back2, Next2});
  show({Zorluk});
  hide({RewindButton});
}

void MainMenu::Rewind() {
  ButonSes->play();
  const Vec3 page = Hikaye->position();
  HikayeTransform->setPosition(Vec3(page.x, yukseklik, page.z));
  HikayeTransform2->setPosition(Vec3(page.x, yukseklik, page.z));
}

// The engine opens only http(s) addresses, by the system's opener with the address as one argument (no
// shell), and refuses anything else with a line on stderr. When no browser took the address, a line
// under the button says so for a few seconds; a press that opens one takes the line away.
void MainMenu::PP() {
  const bool opened = engine().openUrl(PPWeb);
  if (ppNoticeRoutine_ != 0) stopRoutine(ppNoticeRoutine_);
  ppNoticeRoutine_ = 0;
  PPNotice->setActive(!opened);
  if (!opened) ppNoticeRoutine_ = startRoutine(hidePPNoticeLater());
}

Routine MainMenu::hidePPNoticeLater() {
  constexpr float kNoticeSeconds = 5;
  co_await waitSeconds(kNoticeSeconds);
  PPNotice->setActive(false);
  ppNoticeRoutine_ = 0;
}

}  // namespace dh
