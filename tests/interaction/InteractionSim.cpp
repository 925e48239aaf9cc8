/*
 * Builds scenario text for the inherited run(): the ray is cleared before `setup`, so setup lines
 * can point it again before the first frame.
 */
#include "tests/interaction/InteractionSim.h"

namespace dh::test {

InteractionSim::InteractionSim(const std::string& setup) : Sim(DH_SOURCE_DIR "/tests/scenes/interaction.json") {
  run("load\nray none\n" + setup);
}

bool InteractionSim::look(const std::string& ref, const std::string& distance) {
  return run("ray " + ref + " " + distance + "\nframes 1");
}

bool InteractionSim::lookAway() { return run("ray none\nframes 1"); }

}  // namespace dh::test
