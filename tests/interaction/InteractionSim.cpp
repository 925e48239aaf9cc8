#include "tests/interaction/InteractionSim.h"

#include "tests/interaction/StandInSounds.h"

namespace dh::test {

InteractionSim::InteractionSim(const std::string& setup) : Sim(DH_SOURCE_DIR "/tests/scenes/interaction.json") {
  runtime().addSubsystem(std::make_unique<StandInSounds>());
  run("load\nray none\n" + setup);
}

bool InteractionSim::look(const std::string& ref, const std::string& distance) {
  return run("ray " + ref + " " + distance + "\nframes 1");
}

bool InteractionSim::lookAway() { return run("ray none\nframes 1"); }

}  // namespace dh::test
