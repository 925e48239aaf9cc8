// The player's character mover under the scene: walked by a script, kept in step with its object.
#include <gtest/gtest.h>

#include "Room.h"

namespace dh::test {
namespace {

constexpr float kStanding = 1.0f;              // the capsule's centre on the floor
constexpr float kStopZ = 4.9f - 0.4f - 0.02f;  // the wall's face, less the radius and the skin

struct WalkCase {
  const char* name;
  const char* setup;  // where it starts (a teleport) and what else is set
  const char* walk;   // metres per second
  float seconds;
  Vec3 end;
  float tolerance = 0.03f;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class Walks : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walks, EndWhereTheRoomLetsThem) {
  const WalkCase& c = GetParam();
  Room room;
  room.run(c.setup);
  room.run(std::string("set Walker.walk ") + c.walk);
  room.seconds(c.seconds);
  const Vec3 p = room.object("Body").position();
  EXPECT_NEAR(p.x, c.end.x, c.tolerance);
  EXPECT_NEAR(p.y, c.end.y, c.tolerance);
  EXPECT_NEAR(p.z, c.end.z, c.tolerance);
  EXPECT_TRUE(room.script<Walker>("Body").grounded);
}

INSTANTIATE_TEST_SUITE_P(
    Room, Walks,
    ::testing::Values(WalkCase{"StopsAtTheWall", "", "0 0 2", 3, {0, kStanding, kStopZ}},
                      WalkCase{"SlidesAlongTheWall", "teleport -1 1 4", "1 0 1", 2, {1, kStanding, kStopZ}},
                      WalkCase{"ClimbsTheStep", "teleport -3 1 -1", "0 0 1", 3, {-3, kStanding + 0.3f, 2}},
                      WalkCase{"PassesWhereAHiddenWallWas", "set active:Wall false", "0 0 2", 3, {0, kStanding, 6}},
                      // Its round bottom rolls off the edge a little on the way down.
                      WalkCase{
                          "WalksOffTheLedgeOntoTheFloor", "teleport 6 3.1 -5", "1.5 0 0", 2, {9, kStanding, -5}, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mover, IsGroundedOnTheLedgeAndNotPastItsEdge) {
  Room room;
  room.run("teleport 6 3.1 -5\nframes 2");
  const Walker& walker = room.script<Walker>("Body");
  EXPECT_TRUE(walker.grounded);
  room.run("set Walker.walk 1.5 0 0");
  bool airborne = false;
  for (int frame = 0; frame < 120 && !airborne; ++frame) {
    room.run("frames 1");
    airborne = !walker.grounded;
    if (airborne) {
      const Vec3 p = room.object("Body").position();
      EXPECT_GT(p.x, 8.0f);  // past the ledge's edge, not before it
      EXPECT_GT(p.y, 2.5f);  // and still up there
    }
  }
  EXPECT_TRUE(airborne);
}

TEST(Mover, ReportsTheVelocityOfItsLastMoveAndCarriesItsChildren) {
  Room room;
  room.run("set Walker.walk 0 0 2");
  room.seconds(1);
  EXPECT_NEAR(room.script<Walker>("Body").velocity.z, 2.0f, 1e-3f);
  EXPECT_NEAR(room.object("Camera").position().z, 2.0f, 0.04f);
  room.seconds(2);  // against the wall
  EXPECT_NEAR(room.script<Walker>("Body").velocity.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace dh::test
