// The view ray through the physics world, as a script casts it from the main camera.
#include <gtest/gtest.h>

#include "Room.h"

namespace dh::test {
namespace {

struct RayCase {
  const char* name;
  const char* setup;    // scenario lines before the look
  const char* hitName;  // "" for no hit
  const char* hitTag;
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class ViewRay : public ::testing::TestWithParam<RayCase> {};

// The camera stands at (0, 1.7, 0) looking along +z unless a case turns it; the ray is cast in the next frame.
TEST_P(ViewRay, ReportsTheFirstHitsDistanceNameAndTag) {
  const RayCase& c = GetParam();
  Room room;
  room.run(c.setup);
  room.run("frames 1");
  const Looker& look = room.script<Looker>("Camera");
  ASSERT_EQ(look.hit, *c.hitName != '\0') << look.hitName;
  EXPECT_EQ(look.hitName, c.hitName);
  EXPECT_EQ(look.hitTag, c.hitTag);
  EXPECT_NEAR(look.distance, c.distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Room, ViewRay,
    ::testing::Values(
        RayCase{"AheadToTheWall", "", "Wall", "Plaster", 4.9f},
        RayCase{"DownPastThePlayersOwnCapsule", "aim Floor", "Floor", "Untagged", 1.7f},
        // From (0, 1.7, 0) toward the box's centre (2, 0.25, 3): in through its face at z = 2.75.
        RayCase{"ToATaggedBox", "aim RedBox", "RedBox", "Crate", 3.5624f},
        RayCase{"ToABoxWhereItWasMovedLastFrame", "set pos:Panel 0 1.5 2\nframes 1", "Panel", "Screen", 1.9f},
        // A sphere 0.5 across at 0.25 in front of its object, all scaled by 2.
        RayCase{"ToAScaledSphereAtItsScaledOffset", "teleport -8 1 4", "Ball", "Toy", 3.0f},
        RayCase{"AtTheSceneAsAuthoredAfterAReload", "set pos:Panel 0 1.5 2\nframes 1\nload", "Wall", "Plaster", 4.9f},
        RayCase{"NotAtAWallHiddenThisFrame", "set active:Wall false", "", "", 0},
        RayCase{"ThroughATrigger", "teleport -7 1 -3", "", "", 0},
        RayCase{"NotBeyondItsReach", "set Looker.reach 4", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The runner reads what the camera's ray meets, from the physics world or from its own override.
TEST(ViewRayTarget, ReadsWhatTheCameraLooksAt) {
  Room room;
  room.run(
      "expect hit:object == Room/Wall\nexpect hit:distance ~= 4.9\naim RedBox\nexpect hit:object == Room/RedBox\n"
      "set active:Wall false\naim Wall\nexpect hit:object == none\nexpect hit:distance == none\n"
      "ray Ball 1.25\nexpect hit:object == Room/Ball\nexpect hit:distance == 1.25\nray physics\n"
      "set active:Wall true\nframes 1\naim Wall\nexpect hit:object == Room/Wall");
}

}  // namespace
}  // namespace dh::test
