#pragma once
// A ghost heard only in its corner of the lowest floor; touching its trigger removes it for good.
#include "platform/ScriptType.h"

namespace dh {

class Carpma : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> Sound;
  Ref<SceneObject> Kup;
  Ref<SceneObject> Hortlak;
  Ref<SceneObject> karakter;

  void update() override;
  void onContact(SceneObject& other) override;
};

}  // namespace dh
