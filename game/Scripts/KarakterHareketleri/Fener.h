#pragma once
// The hand flashlight follows the camera's turn with a slight lag, as a held lamp does, keeping the
// angle to the camera that the scene gives it.
#include "platform/ScriptType.h"

namespace dh {

class Fener : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SceneObject> Flash;
  Ref<SceneObject> kamera;

  void start() override;
  void update() override;

 private:
  Quat held_{1, 0, 0, 0};   // the lamp's rotation relative to the camera at rest
  Quat shown_{1, 0, 0, 0};  // where the lamp points now; kept here, as a parent's turn carries the object along
};

}  // namespace dh
