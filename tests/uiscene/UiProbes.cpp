/*
 * Two of these scripts turn what the UI hands them into plain fields that a scenario can read back
 * by name. Presses and slider changes are stored at once by their handlers, while stick values,
 * touch counts and movement are sampled in update() and so need a frame to pass before they show.
 * The third script registers no fields or operations and only occupies an object.
 */
#include "UiProbes.h"

namespace dh::test {

const ScriptType& MenuProbe::type() {
  // The strings are the names that scenes and scenario lines use, so renaming one here breaks them
  // even though the code still compiles.
  static const ScriptType t = ScriptTypeBuilder<MenuProbe>("MenuProbe")
                                  .field("stick", &MenuProbe::stick)
                                  .field("volume", &MenuProbe::volume)
                                  .field("sound", &MenuProbe::sound)
                                  .field("missing", &MenuProbe::missing)
                                  .field("plays", &MenuProbe::plays)
                                  .field("soundSeen", &MenuProbe::soundSeen)
                                  .field("heard", &MenuProbe::heard)
                                  .field("changes", &MenuProbe::changes)
                                  .field("h", &MenuProbe::h)
                                  .field("v", &MenuProbe::v)
                                  .op("Play", &MenuProbe::Play)
                                  .op("Sound", &MenuProbe::Sound)
                                  .build();
  return t;
}

void MenuProbe::start() {
  if (!volume) return;
  // The value is recorded and counted before the empty reference is used, so a change past 10
  // still shows up in both fields.
  volume->onValueChanged([this](float value) {
    heard = value;
    ++changes;
    if (value > 10) missing->setActive(false);
  });
}

void MenuProbe::update() {
  h = stick->horizontal();
  v = stick->vertical();
}

const ScriptType& TouchProbe::type() {
  static const ScriptType t = ScriptTypeBuilder<TouchProbe>("TouchProbe")
                                  .field("pressed", &TouchProbe::pressed)
                                  .field("pointer", &TouchProbe::pointer)
                                  .field("pressedAt", &TouchProbe::pressedAt)
                                  .field("touches", &TouchProbe::touches)
                                  .field("delta", &TouchProbe::delta)
                                  .build();
  return t;
}

void TouchProbe::onPointerDown(const PointerEvent& e) {
  pressed = true;
  pointer = e.pointerId;
  // Starting from the press position keeps the first delta from spanning the jump from wherever
  // the pointer was before.
  pressedAt = last = e.position;
}

void TouchProbe::onPointerUp(const PointerEvent&) { pressed = false; }

void TouchProbe::update() {
  Input& in = engine().input();
  touches = in.touchCount();
  // The first touch wins over the mouse, whichever pointer made the press.
  const Vec2 now = touches > 0 ? in.touchPosition(0) : in.mousePosition();
  // A mouse pressed at (1000, 100) and found at (1030, 90) a frame later gives (30, -10).
  delta = pressed ? now - last : Vec2(0);
  last = now;
}

const ScriptType& Plain::type() {
  static const ScriptType t = ScriptTypeBuilder<Plain>("Plain").build();
  return t;
}

const std::vector<const ScriptType*>& uiProbeTypes() {
  static const std::vector<const ScriptType*> types = {&MenuProbe::type(), &TouchProbe::type(), &Plain::type()};
  return types;
}

}  // namespace dh::test
