#pragma once
// Hands the touch field's delta to the look script each frame.
#include "platform/ScriptType.h"

namespace dh {

class FixedTouchField;
class KameraMove;

class TouchKontroller : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<FixedTouchField> _FixedTouchField;
  Ref<KameraMove> _KameraMove;

  void update() override;
};

}  // namespace dh
