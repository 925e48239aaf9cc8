#pragma once
// A ghost that wails when the player bumps into its trigger, and leaves much later.
#include "platform/ScriptType.h"

namespace dh {

class Carpma2 : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> Ghost2;
  Ref<SceneObject> Hortlak2;
  Ref<AnimController> Hortlakanim2;

  void start() override;
  void onContact(SceneObject& other) override;
  void Yokol();
};

}  // namespace dh
