#pragma once
// A ghost that lunges at the player from its trigger.
#include "platform/ScriptType.h"

namespace dh {

class Carpma3 : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> Atack;
  Ref<SceneObject> Hortlak3;
  Ref<AnimController> Hortlakanim3;

  void start() override;
  void onContact(SceneObject& other) override;
  void Atil();
};

}  // namespace dh
