// The first minutes are fair on the two easiest levels: every monster moves at the level's speed from the
// start, and a player who wakes and stands still, or who fetches the bucket and opens the first room's
// drawers, is noticed by none of them.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "tests/acceptance/House.h"

namespace dh::bot {
namespace {

struct Level {
  const char* name;
  const char* operation;
  float chaserSpeed;
};

class FirstMinutes : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(h.start(GetParam().operation));
    for (int n = 1; n <= 24; ++n) {
      Object* m = h.rt().findByTag("Korku" + std::to_string(n));
      ASSERT_NE(m, nullptr) << n;
      monsters.push_back({m, m->position()});
    }
  }
  // The monster that has left its home spot (it chases), or none.
  const Object* chaser() const {
    for (const auto& [m, home] : monsters)
      if (glm::distance(m->position(), home) > 0.01f) return m;
    return nullptr;
  }
  std::string chaserName() const { return chaser() ? chaser()->path() : "none"; }

  House h;
  std::vector<std::pair<Object*, Vec3>> monsters;
};

TEST_P(FirstMinutes, EveryMonsterMovesAtTheLevelsSpeed) {
  for (const auto& [m, home] : monsters) {
    const int group = HouseMap::floorAt(home.y) - HouseMap::kLowest + 1;
    const std::string controller = group == 1 ? "KorkuTakip" : "KorkuTakip" + std::to_string(group);
    EXPECT_FLOAT_EQ(std::stof(h.sim.get(m->path() + "/" + controller + ".speed")), GetParam().chaserSpeed) << m->path();
  }
}

TEST_P(FirstMinutes, StandingStillForTwoMinutesDrawsNoChase) {
  h.bot->idle(120);
  EXPECT_EQ(chaser(), nullptr) << chaserName();
  EXPECT_TRUE(h.inControl());
}

TEST_P(FirstMinutes, FetchingTheBucketAndOpeningTheFirstDrawersDrawsNoChase) {
  h.bot->setAlarm([&] { return chaser() != nullptr; });
  ASSERT_TRUE(h.bot->take(*h.rt().findObject("Kova"))) << chaserName() << "\n" << h.bot->journal();
  // The first document and the first money bag lie in the first room's commode.
  for (const char* item : {"ParaCantasi1", "Belge1"})
    ASSERT_TRUE(h.bot->take(*h.rt().findObject(item))) << item << ", chased by " << chaserName() << "\n"
                                                       << h.bot->journal();
  EXPECT_EQ(h.sim.get("Raycasthit.BelgeAdet"), "1");
  EXPECT_EQ(h.sim.get("Raycasthit.ParaAdet"), "1");
}

INSTANTIATE_TEST_SUITE_P(EasiestLevels, FirstMinutes,
                         ::testing::Values(Level{"VeryEasy", "MainMenu.VeryEasy", 0.9f},
                                           Level{"Easy", "MainMenu.Easy", 1.2f}),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dh::bot
