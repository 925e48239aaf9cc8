#pragma once
// The interaction controller's test scene loaded in the simulator, the view ray held on nothing: as
// after start-up, the menu's title is shown and the wake-up clock is idle.
#include <string>

#include "tests/support/Sim.h"

namespace dh::test {

class InteractionSim : public Sim {
 public:
  // `setup`: scenario lines run after the load and before the first frame.
  explicit InteractionSim(const std::string& setup = "");
  // Points the view ray at `ref` from `distance` metres and runs one frame.
  bool look(const std::string& ref, const std::string& distance);
  bool lookAway();
  bool press() { return run("call Raycasthit.El"); }
};

}  // namespace dh::test
