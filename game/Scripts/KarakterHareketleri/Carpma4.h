#pragma once
// A laughing ghost; its trigger also removes an object in the player's way.
#include "platform/ScriptType.h"

namespace dh {

class Carpma4 : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SceneObject> Kup3;
  Ref<SceneObject> Hortlak4;
  Ref<AnimController> Hortlakanim4;
  float kaybol = 600;
  Ref<SoundSource> Kahkaha;

  void start() override;
  void onContact(SceneObject& other) override;
  void Gel();
};

}  // namespace dh
