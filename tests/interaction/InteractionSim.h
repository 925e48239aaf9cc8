#pragma once
// The interaction controller's test scene loaded in the simulator, with stand-in sounds, the
// game running (title hidden) and the first wake-up over.
#include <string>

#include "engine/core/Sim.h"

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
