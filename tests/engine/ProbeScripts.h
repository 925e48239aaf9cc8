#pragma once
// Small scripts that record what the engine does to them, for the engine's own tests.
#include <string>
#include <vector>

#include "platform/ScriptType.h"

namespace dh::test {

std::vector<std::string>& journal();

// Records its lifecycle in the journal as "<name>:<event>".
class Probe : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  std::string label;
  int updates = 0;
  float lastDelta = -1;
  float sum = 0;
  int calls = 0;
  Ref<SceneObject> other;
  Ref<Probe> peer;  // a script type that refers to itself, as scripts referring to each other do
  List<Ref<SceneObject>> items;
  List<bool> marks;
  Vec3 spot{0};
  Color tint;
  int routineSteps = 0;
  void start() override { journal().push_back(label + ":start"); }
  void update() override {
    ++updates;
    lastDelta = deltaTime();
    sum += deltaTime();
  }
  void onEnable() override { journal().push_back(label + ":enable"); }
  void onDisable() override { journal().push_back(label + ":disable"); }
  void onContact(SceneObject& o) override { journal().push_back(label + ":contact:" + o.name()); }
  void Ping() {
    ++calls;
    journal().push_back(label + ":ping");
  }
  void Later() { invoke("Ping", 0.5f); }
  void Steps() { startRoutine(count()); }
  Routine count() {
    for (int i = 0; i < 3; ++i) {
      ++routineSteps;
      co_await waitSeconds(0.1f);
    }
  }
};

// Its update does a step, trips over an empty reference, and would do another.
class Faulty : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  Ref<SceneObject> missing;
  List<int> values;
  int before = 0, after = 0;
  void update() override {
    ++before;
    missing->setActive(false);
    ++after;
  }
  void Index() {
    ++before;
    values[5] = 1;
    ++after;
  }
};

const std::vector<const ScriptType*>& probeTypes();

}  // namespace dh::test
