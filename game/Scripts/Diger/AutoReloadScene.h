#pragma once
// The reload switch: disabled in the scene; enabling it runs its creation step, which loads the
// active scene again. Every restart and every return to the menu goes through it.
#include "platform/ScriptType.h"

namespace dh {

class AutoReloadScene : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  void start() override;
  void ReloadCurrentScene();
};

}  // namespace dh
