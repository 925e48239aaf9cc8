#pragma once
// A one-off thud and ghost on the first touch of its trigger.
#include "platform/ScriptType.h"

namespace dh {

class Carpma5 : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> Kut;
  Ref<SceneObject> Hortlak5;
  Ref<AnimController> Hortlakanim5;
  bool a = false;

  void start() override;
  void onContact(SceneObject& other) override;
  void Kaybol();
};

}  // namespace dh
