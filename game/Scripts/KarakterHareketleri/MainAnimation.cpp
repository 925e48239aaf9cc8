#include "game/Scripts/KarakterHareketleri/MainAnimation.h"

namespace dh {

const ScriptType& MainAnimation::type() {
  static const ScriptType t = ScriptTypeBuilder<MainAnimation>("MainAnimation")
                                  .field("animator", &MainAnimation::animator)
                                  .op("PlayRandomAnimation", &MainAnimation::PlayRandomAnimation)
                                  .build();
  return t;
}

void MainAnimation::start() { PlayRandomAnimation(); }

void MainAnimation::PlayRandomAnimation() {
  // A missing or switched-off controller ends the cycle for good: nothing is scheduled again.
  if (!animator || !animator->enabled() || animator->clipCount() == 0) return;
  const int k = engine().randomInt(0, animator->clipCount() - 1);
  animator->play(animator->clipName(k));
  invoke("PlayRandomAnimation", animator->clipLength(k));
}

}  // namespace dh
