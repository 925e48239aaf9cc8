// What the interaction controller reaches in the walking script (its speed, footsteps and joystick)
// and in the menu (its title, touch field and pause button).
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"

namespace dh {

void Raycasthit::findOtherScripts() {
  linkChasers(engine());
  Movement = find<PlayerMovement>();
  Menu = find<MainMenu>();
}

bool Raycasthit::titleHidden() const { return !Menu->Isim->activeSelf(); }

bool Raycasthit::touchFieldHidden() const { return !Menu->touchscren->activeSelf(); }

void Raycasthit::showPauseButton() { Menu->PauseButton->setActive(true); }

void Raycasthit::restoreWalking() {
  Movement->SpeedMove = 3;
  Movement->FootStep->setPitch(1);
  Movement->joystickControl()->setHandleRange(1);
}

void Raycasthit::scaleWalking(float factor) {
  Movement->SpeedMove *= factor;
  Movement->FootStep->setPitch(Movement->FootStep->pitch() * factor);
}

}  // namespace dh
