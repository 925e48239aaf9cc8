/*
 * Copies the touch field's current delta into the look script once per frame.
 */
#include "game/Scripts/KarakterHareketleri/TouchKontroller.h"

#include "game/Scripts/KarakterHareketleri/FixedTouchField.h"
#include "game/Scripts/KarakterHareketleri/KameraMove.h"

namespace dh {

const ScriptType& TouchKontroller::type() {
  static const ScriptType t = ScriptTypeBuilder<TouchKontroller>("TouchKontroller")
                                  .field("_FixedTouchField", &TouchKontroller::_FixedTouchField)
                                  .field("_KameraMove", &TouchKontroller::_KameraMove)
                                  .build();
  return t;
}

// Assigned rather than added up, so the zero delta of an untouched field also brings the view's
// turning to a stop.
void TouchKontroller::update() { _KameraMove->LockAxis = _FixedTouchField->TouchDish; }

}  // namespace dh
