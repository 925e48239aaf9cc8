#pragma once
// The hand flashlight follows the camera's turn with a slight lag, as a held lamp does.
#include "platform/ScriptType.h"

namespace dh {

class Fener : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SceneObject> Flash;
  Ref<SceneObject> kamera;

  void update() override;
};

}  // namespace dh
