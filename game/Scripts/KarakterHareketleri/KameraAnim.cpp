#include "game/Scripts/KarakterHareketleri/KameraAnim.h"

#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"

namespace dh {

const ScriptType& KameraAnim::type() {
  static const ScriptType t = ScriptTypeBuilder<KameraAnim>("KameraAnim")
                                  .field("CamAnim", &KameraAnim::CamAnim)
                                  .field("DownButton", &KameraAnim::DownButton)
                                  .field("UpButton", &KameraAnim::UpButton)
                                  .field("Movement", &KameraAnim::Movement)
                                  .op("Down", &KameraAnim::Down)
                                  .op("Up", &KameraAnim::Up)
                                  .build();
  return t;
}

void KameraAnim::start() {
  CamAnim = object().anim();
  Movement = find<PlayerMovement>();
}

// The sit-down button shown means standing. The wake-up end shows it, with the standing speed and
// pitch, whatever the posture was when the player was caught: the view rises to match.
void KameraAnim::update() {
  if (DownButton->activeSelf() && !CamAnim->flag("Otur")) CamAnim->setFlag("Otur", true);
}

// Speed and pitch change by factors, so sitting composes with the red potion's doubling.
void KameraAnim::Down() {
  DownButton->setActive(false);
  UpButton->setActive(true);
  CamAnim->setEnabled(true);
  CamAnim->setFlag("Otur", false);
  Movement->SpeedMove *= 0.5f;
  Movement->FootStep->setPitch(Movement->FootStep->pitch() * 0.5f);
}

void KameraAnim::Up() {
  UpButton->setActive(false);
  DownButton->setActive(true);
  CamAnim->setFlag("Otur", true);
  Movement->SpeedMove *= 2;
  Movement->FootStep->setPitch(Movement->FootStep->pitch() * 2);
}

}  // namespace dh
