#include "game/Scripts/KarakterHareketleri/FixedTouchField.h"

#include "game/Scripts/Korkular/KorkuTakip.h"

namespace dh {

const ScriptType& FixedTouchField::type() {
  static const ScriptType t = ScriptTypeBuilder<FixedTouchField>("FixedTouchField")
                                  .field("TouchDish", &FixedTouchField::TouchDish)
                                  .field("PointerOld", &FixedTouchField::PointerOld)
                                  .field("PointerId", &FixedTouchField::PointerId)
                                  .field("Pressed", &FixedTouchField::Pressed)
                                  .field("korkutakip", &FixedTouchField::korkutakip)
                                  .build();
  return t;
}

void FixedTouchField::Reset() {
  TouchDish = Vec2(0, 0);
  PointerOld = Vec2(0, 0);
  PointerId = -1;
  Pressed = false;
  held_.clear();
}

void FixedTouchField::start() { korkutakip = find<KorkuTakip>(); }

void FixedTouchField::onPointerDown(const PointerEvent& e) {
  std::erase(held_, e.pointerId);
  held_.push_back(e.pointerId);
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
}

void FixedTouchField::onPointerUp(const PointerEvent& e) {
  std::erase(held_, e.pointerId);
  if (Pressed && e.pointerId != PointerId) return;  // another finger on the field lifted: the driver drives on
  if (held_.empty()) {
    Pressed = false;
    PointerId = -1;
    return;
  }
  // Back to the finger that still holds the field, from where it is now (the view does not jump).
  PointerId = held_.back();
  Input& in = engine().input();
  PointerOld = in.pointerPosition(PointerId).value_or(in.mousePosition());
}

void FixedTouchField::update() {
  // Looking stays frozen through a wake-up: a finger that was down must press again afterwards.
  if (korkutakip->KorkuGit) Reset();
  if (Pressed) {
    Input& in = engine().input();
    // The finger that pressed the field, by its id (an earlier finger lifting does not change it); the
    // mouse stands in when that finger is gone.
    const Vec2 p = in.pointerPosition(PointerId).value_or(in.mousePosition());
    TouchDish = p - PointerOld;
    PointerOld = p;
  } else {
    TouchDish = Vec2(0, 0);
  }
}

}  // namespace dh
