#pragma once
// The menu fixture scene in the headless runtime.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Source.h"
#include "tests/support/Sim.h"

namespace dh::test {

class MenuSim : public Sim {
 public:
  explicit MenuSim(std::uint64_t seed = 1) : Sim(DH_SOURCE_DIR "/tests/scenes/menus.json", seed) {}
  SoundSource& sound(const std::string& name) { return *runtime().findObject("Sounds/" + name)->sound(); }
  // How many times a source has started from its beginning (plays and plays when enabled).
  int starts(const std::string& name) { return static_cast<int>(dynamic_cast<audio::Source&>(sound(name)).starts()); }
  // Loads the scene on a store that holds these integer preferences.
  bool loadWith(const std::vector<std::pair<const char*, int>>& prefs) {
    for (auto [key, value] : prefs) runtime().prefsFile().setInt(key, value);
    return run("load");
  }
};

}  // namespace dh::test
