// Wardrobe doors: offered on the closed side of their yaw threshold, opened for good by a press, and
// swung toward their open rotation every frame after.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "game/Scripts/Diger/RaycasthitTables.h"
#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

float closeness(InteractionSim& sim, const std::string& door, Vec3 euler) {
  return std::abs(glm::dot(sim.runtime().findObject(door)->rotation(), eulerToQuat(euler)));
}

TEST(Wardrobe, OfferedOnlyOnTheClosedSideOfItsThreshold) {
  InteractionSim sim("set rot:Door1 0 180.2 0");
  ASSERT_TRUE(sim.look("Door1", "2.4"));
  sim.run("expect Raycasthit.kontrol[1] == true\nexpect active:Hand == true");
  sim.run("set rot:Door1 0 180.4 0");
  ASSERT_TRUE(sim.look("Door1", "2.0"));
  sim.run("expect Raycasthit.kontrol[1] == false\nexpect active:Hand == false");
}

TEST(Wardrobe, FractionalThresholdsCompareInDoublePrecision) {
  // 270.3 in single precision lies below 270.3: a yaw of exactly that float is still closed.
  const auto doors = interaction::wardrobeDoors();
  EXPECT_TRUE(interaction::wardrobeOffered(doors[10], 270.3f));    // "dondolap11": y < 270.3
  EXPECT_FALSE(interaction::wardrobeOffered(doors[13], 90.3f));    // "dondolap14": y < 90.3
  EXPECT_FALSE(interaction::wardrobeOffered(doors[1], 89.7f));     // "dondolap2": y > 89.7
  EXPECT_TRUE(interaction::wardrobeOffered(doors[21], 354.001f));  // "dondolap22": y > 354
  EXPECT_FALSE(interaction::wardrobeOffered(doors[21], 354.0f));
}

TEST(Wardrobe, APressSwingsTheDoorOpenWithTheClickAndClearsItsMark) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("Door0", "2.0"));  // "dondolap50" is door 0
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.dolapelkontrol[0] == true\nexpect Raycasthit.kontrol[0] == false\n"
      "expect playing:Tikit == true\nexpect playing:dolapsesi1 == false");
  const float before = closeness(sim, "Door0", {60, -90, -180});
  sim.run("ray none\nframes 1");
  const float after = closeness(sim, "Door0", {60, -90, -180});
  EXPECT_GT(after, before);
  sim.run("frames 300");
  EXPECT_GT(closeness(sim, "Door0", {60, -90, -180}), 0.99999f);
}

TEST(Wardrobe, CreakingDoorsRestartTheCreak) {
  for (const char* door : {"Door23", "Door21"}) {
    SCOPED_TRACE(door);
    InteractionSim sim;
    ASSERT_TRUE(sim.look(door, "2.0"));
    ASSERT_TRUE(sim.press());
    sim.run(std::string("expect playing:Tikit == true\nexpect playing:dolapsesi1 == ") +
            (std::string(door) == "Door23" ? "true" : "false"));
  }
}

TEST(Wardrobe, ALongFrameOpensTheDoorInOneStepAndItStaysOpen) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("Door9", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run("ray none\nframes 1 0.2");  // 6 × 0.2 ≥ 1
  EXPECT_GT(closeness(sim, "Door9", {90, 0, -90}), 0.99999f);
  // No longer on its closed side: not offered again.
  ASSERT_TRUE(sim.look("Door9", "2.0"));
  sim.run("expect Raycasthit.kontrol[9] == false");
}

}  // namespace
}  // namespace dh::test
