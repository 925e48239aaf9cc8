#pragma once
// The touch-look field: turns the pressing pointer's movement into a per-frame screen delta. The latest
// finger to press the field drives it; when it lifts while an earlier one still holds the field, that one
// drives again, so a tap on the field (a missed button) never leaves the looking finger dead.
#include <vector>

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

 private:
  std::vector<int> held_;  // the pointers down on the field, in the order they pressed
};

}  // namespace dh
