#pragma once
// The touch-look field: turns the pressing pointer's movement into a per-frame screen delta.
#include "platform/ScriptType.h"

namespace dh {

class KorkuTakip;

class FixedTouchField : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Vec2 TouchDish{0, 0};
  Vec2 PointerOld{0, 0};
  int PointerId = -1;
  bool Pressed = false;
  Ref<KorkuTakip> korkutakip;

  void start() override;
  void update() override;
  void onEnable() override { Reset(); }
  void onDisable() override { Reset(); }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

  void Reset();
};

}  // namespace dh
