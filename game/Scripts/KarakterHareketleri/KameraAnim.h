#pragma once
// Sitting down and standing up: the camera's seated pose and the halved walking speed.
#include "platform/ScriptType.h"

namespace dh {

class PlayerMovement;

class KameraAnim : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<AnimController> CamAnim;
  Ref<SceneObject> DownButton;
  Ref<SceneObject> UpButton;
  Ref<PlayerMovement> Movement;

  void start() override;
  void update() override;
  void Down();
  void Up();
};

}  // namespace dh
