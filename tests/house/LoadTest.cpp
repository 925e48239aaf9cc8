// The house loads with no authoring error and runs.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

TEST(HouseScene, LoadsAndRuns) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("load\nframes 30"));
  EXPECT_EQ(sim.get("active:Cube.066"), "true");
}

}  // namespace
