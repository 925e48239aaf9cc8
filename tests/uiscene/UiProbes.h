#pragma once
// Scripts that record what the UI hands them: operations, toggle and slider changes, joystick values,
// pointer presses and the touches they read.
#include <vector>

#include "platform/ScriptType.h"

namespace dh::test {

class MenuProbe : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  Ref<Joystick> stick;
  Ref<Slider> volume;
  Ref<Toggle> sound;
  Ref<SceneObject> missing;  // left empty: a slider value past 10 trips over it
  int plays = 0;
  bool soundSeen = true;
  float heard = 0;
  int changes = 0;
  float h = 0, v = 0;

  void start() override;
  void update() override;
  void Play() { ++plays; }
  void Sound() { soundSeen = sound->isOn(); }
};

class TouchProbe : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  bool pressed = false;
  int pointer = -9;
  Vec2 pressedAt{0};
  int touches = 0;
  Vec2 delta{0};
  Vec2 last{0};

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void update() override;
};

// Hears nothing: a label carrying it must not take its button's presses.
class Plain : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
};

const std::vector<const ScriptType*>& uiProbeTypes();

}  // namespace dh::test
