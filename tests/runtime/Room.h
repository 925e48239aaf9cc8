#pragma once
// The headless runtime with the physics probes on tests/scenes/physics-room.json, driven by the scenario
// language: a floor, a wall (face at z = 4.9), a step, a ledge, boxes, a scaled ball, a trigger, a hinged door, a
// floating chest and the player's body with its camera and a trigger it carries.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

#include "PhysicsProbes.h"
#include "engine/runtime/Headless.h"
#include "engine/scenario/Scenario.h"

namespace dh::test {

class Room {
 public:
  Room() : rt_(makeHeadlessRuntime(physicsProbeTypes(), options())), scenario_(*rt_, out_, uiHooks(rt_.ui)) {
    run("load");
  }

  // Runs scenario lines; a failing line fails the test and stops the rest.
  void run(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      try {
        scenario_.runLine(line, n);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "line '" << line << "': " << e.what();
        return;
      }
    }
  }
  void seconds(float s) { run("frames " + std::to_string(std::lround(s * 60))); }

  Object& object(const std::string& name) { return *rt_->findObject(name); }
  template <class T>
  T& script(const std::string& on) {
    return *static_cast<T*>(object(on).script(T::type()));
  }
  Runtime& runtime() { return *rt_; }

 private:
  static HeadlessOptions options() {
    HeadlessOptions o;
    o.runtime.scenePath = DH_SOURCE_DIR "/tests/scenes/physics-room.json";
    return o;
  }
  std::ostringstream out_;
  HeadlessRuntime rt_;
  Scenario scenario_;
};

}  // namespace dh::test
