/*
 * Wraps a UI scene's calls in a set of callable hooks, so a caller can drive the UI without
 * knowing the scene's type.
 */
#include "engine/scenario/UiHooks.h"

#include "engine/runtime/UiScene.h"

namespace dh {

UiHooks uiHooks(UiScene* ui) {
  // With no scene each std::function stays empty, and calling an empty one throws, so test a hook
  // first.
  if (!ui) return {};
  return {
      .press = [ui](Object& o) { return ui->press(o); },
      .shown = [ui](Object& o) { return ui->shown(o); },
      .setJoystick = [ui](Object& o, float h, float v) { return ui->setJoystick(o, h, v); },
      .rectCentre = [ui](Object& o) { return ui->rectCentre(o); },
      .pointer =
          [ui](UiHooks::Phase phase, int pointerId, Vec2 pos) {
            switch (phase) {
              case UiHooks::Phase::Down: return ui->pointerDown(pointerId, pos);
              case UiHooks::Phase::Move: return ui->pointerMove(pointerId, pos);
              case UiHooks::Phase::Up: return ui->pointerUp(pointerId, pos);
            }
          },
  };
}

}  // namespace dh
