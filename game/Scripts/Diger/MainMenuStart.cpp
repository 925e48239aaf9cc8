// Start-up of every load of the scene, and the start of play.
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/Visibility.h"

namespace dh {

void MainMenu::GecButton2() {
  raycasthit->BirAlti = engine().randomInt(0, 5);  // where the key lies this game
  raycasthit->GameSound->play();
  ButonSes->play();
  UyanKork->setEnabled(false);
  UyanKork->setEnabled(true);
  KarakterAnim->setEnabled(true);
  hide({CameraAnim, Hikaye, Back2, Next2, Isim, RewindButton});
  show({croshair, touchscren});
  raycasthit->timer = 0;  // the wake-up sequence: fear phase, then control to the player
}

}  // namespace dh
