// The bot's map of the house: routes across floors by the stairs, never through walls, the stairwell's
// drops or furniture.
#include "tests/acceptance/HouseMap.h"

#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace dh::bot {
namespace {

const std::string kPlan = DH_SOURCE_DIR "/scenes/plan";

// The bed's room in the cellar, and the exit door's room on the ground floor.
const Spot kCellarRoom{-2, {-30, 17}};
const Spot kExitRoom{0, {-30, -9}};

TEST(HouseMap, ClimbsFloorByFloorOnTheFlights) {
  const HouseMap map(kPlan, nullptr);
  const auto legs = map.route(kCellarRoom, kExitRoom);
  ASSERT_TRUE(legs);
  std::vector<int> floors;
  for (std::size_t i = 0; i < legs->size(); ++i) {
    const Spot& s = (*legs)[i];
    EXPECT_TRUE(map.walkable(s)) << "leg " << i;
    if (floors.empty() || floors.back() != s.floor) floors.push_back(s.floor);
    if (i == 0 || (*legs)[i - 1].floor != s.floor) continue;
    // Every straight leg stays on walkable ground.
    for (float t = 0; t <= 1; t += 0.05f)
      EXPECT_TRUE(map.walkable({s.floor, glm::mix((*legs)[i - 1].xz, s.xz, t)})) << "leg " << i << " at " << t;
  }
  EXPECT_EQ(floors, (std::vector<int>{-2, -1, 0}));
  EXPECT_EQ(legs->back().floor, 0);
  EXPECT_LT(glm::length(legs->back().xz - kExitRoom.xz), 0.5f);
}

TEST(HouseMap, WallsAndTheStairwellAreNoGround) {
  const HouseMap map(kPlan, nullptr);
  struct Case {
    const char* what;
    Spot at;
    bool walkable;
  } cases[] = {
      {"the bed's room", kCellarRoom, true},
      {"inside the outer wall", {-2, {-35.5f, 10}}, false},
      {"a body's width from the outer wall", {-2, {-34.8f, 12}}, false},
      {"the stairwell's lanes", {-1, {-1, 7}}, false},
      {"above the roof", {4, {-30, 17}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(map.walkable(c.at), c.walkable) << c.what;
  EXPECT_FALSE(map.route(kCellarRoom, {-2, {-35.5f, 10}}));
}

TEST(HouseMap, DistancesCountTheWalkAndTheStairs) {
  const HouseMap map(kPlan, nullptr);
  const auto d = map.distancesFrom(kCellarRoom);
  // Across the room in a straight line; to the floor above no less than the way to the stairs and up.
  EXPECT_NEAR(map.at(d, {-2, {-27, 17}}), 3.0f, 0.3f);
  const float up = map.at(d, {-1, {-30, 17}});
  EXPECT_GT(up, glm::length(Vec2(-1, 2) - kCellarRoom.xz) + 9.0f);
  EXPECT_TRUE(std::isfinite(map.at(d, {3, {-30, 17}})));
  EXPECT_FALSE(std::isfinite(map.at(d, {-2, {-35.5f, 10}})));
}

TEST(HouseMap, FurnitureFoundThroughThePhysicsIsNoGround) {
  Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("pref int Giris 1\nload"));
  const Spot table{-2, {-18, 7}};  // the cellar's table with its drawers
  EXPECT_TRUE(HouseMap(kPlan, nullptr).walkable(table));
  const HouseMap map(kPlan, &sim.runtime());
  EXPECT_FALSE(map.walkable(table));
  EXPECT_TRUE(map.walkable(kCellarRoom));
  EXPECT_FALSE(map.around(-2, table.xz, 0.5f, 1.3f).empty());
  for (const Spot& s : map.around(-2, table.xz, 0.5f, 1.3f)) {
    const float d = glm::length(s.xz - table.xz);
    EXPECT_TRUE(d >= 0.5f && d <= 1.3f);
  }
}

}  // namespace
}  // namespace dh::bot
