#include <gtest/gtest.h>

#include "engine/window/TouchIds.h"

namespace dh {
namespace {

TEST(TouchIdsTest, EachFingerGetsTheLowestFreeSmallIdAndKeepsIt) {
  TouchIds ids;
  EXPECT_EQ(ids.down(17), 0);
  EXPECT_EQ(ids.down(42), 1);
  EXPECT_EQ(ids.down(17), 0);  // a repeated start keeps its id
  EXPECT_EQ(ids.find(42), 1);
  // The first finger lifts: the next one down takes 0, not 2; the second keeps 1 throughout.
  EXPECT_EQ(ids.up(17), 0);
  EXPECT_EQ(ids.find(17), std::nullopt);
  EXPECT_EQ(ids.down(99), 0);
  EXPECT_EQ(ids.down(5), 2);
  EXPECT_EQ(ids.find(42), 1);
  EXPECT_EQ(ids.up(42), 1);
  EXPECT_EQ(ids.down(1000), 1);
}

TEST(TouchIdsTest, AFingerNeverSeenGoingDownHasNoId) {
  TouchIds ids;
  EXPECT_EQ(ids.find(3), std::nullopt);
  EXPECT_EQ(ids.up(3), std::nullopt);
  ids.down(3);
  EXPECT_EQ(ids.up(3), 0);
  EXPECT_EQ(ids.up(3), std::nullopt);
  EXPECT_TRUE(ids.empty());
}

}  // namespace
}  // namespace dh
