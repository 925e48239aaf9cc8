#pragma once
// Stand-in sound sources while the headless runtime attaches none: they keep what scripts set (pitch,
// plays, enabling) so tests can read it back. An object that already carries a real source keeps it.
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

namespace dh::test {

class StandInSounds : public Subsystem {
 public:
  void attach(const SceneParts& scene) override;
  void detachAll() override;

 private:
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace dh::test
