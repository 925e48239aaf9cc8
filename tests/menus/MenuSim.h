#pragma once
// The menu fixture scene in the headless runtime, with recording sound sources.
#include <utility>
#include <vector>

#include "engine/core/Sim.h"
#include "tests/menus/RecordingSounds.h"

namespace dh::test {

class MenuSim : public Sim {
 public:
  explicit MenuSim(std::uint64_t seed = 1) : Sim(DH_SOURCE_DIR "/tests/scenes/menus.json", seed) {
    runtime().addSubsystem(std::make_unique<RecordingSounds>());
  }
  SoundSource& sound(const std::string& name) { return *runtime().findObject("Sounds/" + name)->sound(); }
  // Loads the scene on a store that holds these integer preferences.
  bool loadWith(const std::vector<std::pair<const char*, int>>& prefs) {
    for (auto [key, value] : prefs) runtime().prefsFile().setInt(key, value);
    return run("load");
  }
};

}  // namespace dh::test
