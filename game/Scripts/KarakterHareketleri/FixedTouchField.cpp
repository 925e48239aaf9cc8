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
}

void FixedTouchField::start() { korkutakip = find<KorkuTakip>(); }

void FixedTouchField::onPointerDown(const PointerEvent& e) {
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
}

void FixedTouchField::onPointerUp(const PointerEvent&) {
  Pressed = false;
  PointerId = -1;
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
