#pragma once
// The creak of a swinging door on a hinge: it sounds while the door turns faster than a threshold
// per frame and stops shortly after the door comes to rest; 24 s after the last movement the hinge's
// spring is switched on and takes the door over for good.
#include "platform/ScriptType.h"

namespace dh {

class KapiSes : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> doorSound;
  Quat lastRotation{1, 0, 0, 0};
  float rotationThreshold = 0.3f;  // degrees per frame
  float soundTimer = 0;
  float soundDuration = 0.5f;
  Ref<HingeJoint> joint;
  float doortimer = 0;
  bool doorcontrol = false;

  void start() override;
  void update() override;
};

}  // namespace dh
