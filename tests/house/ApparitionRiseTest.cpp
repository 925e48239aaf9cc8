// The cellar's sword apparition in the house: set off, the ghost and the sword rise together, the
// ghost's own animation turning it without holding it in place.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

TEST(HouseApparition, TheGhostAndTheSwordRiseTogether) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("load\nframes 300"));  // the sword settles where it lies, as long before anyone comes
  dh::Object& ghost = *sim.runtime().findObject("kabus1");
  dh::Object& sword = *sim.runtime().findObject("Kilic");
  const float ghostFrom = ghost.position().y, swordFrom = sword.position().y;
  const dh::Vec3 near = ghost.position() + dh::Vec3(0, 0, 3);
  ASSERT_TRUE(sim.run("set pos:Cube.066 " + std::to_string(near.x) + " " + std::to_string(near.y) + " " +
                      std::to_string(near.z) + "\nframes 150"));
  ASSERT_EQ(sim.get("active:kabus1"), "true");
  const float ghostRose = ghost.position().y - ghostFrom, swordRose = sword.position().y - swordFrom;
  EXPECT_GT(swordRose, 0.5f);
  EXPECT_NEAR(ghostRose, swordRose, 0.01f);
}

}  // namespace
