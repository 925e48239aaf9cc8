#pragma once
// Keeps the menu figure's animation controller playing its clips one after another in random order.
#include "platform/ScriptType.h"

namespace dh {

class MainAnimation : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<AnimController> animator;

  void start() override;
  void PlayRandomAnimation();
};

}  // namespace dh
