// Rigid bodies, hinges and contacts under the scene, switched by a script through the platform's handles.
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "Room.h"

namespace dh::test {
namespace {

TEST(Body, FloatsWithGravityOffAndFallsOntoTheFloorOnceSwitchedOn) {
  Room room;
  room.seconds(1);
  EXPECT_FALSE(room.object("Chest").body()->useGravity());
  EXPECT_NEAR(room.object("Chest").position().y, 2.0f, 1e-4f);
  room.run("call Switches.GravityOn");
  EXPECT_TRUE(room.object("Chest").body()->useGravity());
  room.seconds(2);
  EXPECT_NEAR(room.object("Chest").position().y, 0.25f, 0.02f);
  EXPECT_NEAR(room.object("Chest").position().x, -6.0f, 0.02f);
}

TEST(Body, IsTeleportedWhereAScriptPutsIt) {
  Room room;
  room.run("set pos:Chest 3 2 -2");
  room.seconds(0.5f);
  EXPECT_NEAR(room.object("Chest").position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(room.object("Chest").position().y, 2.0f, 1e-4f);
}

float openDegrees(const Object& door) { return glm::degrees(glm::angle(door.rotation())); }

struct DoorCase {
  const char* name;
  const char* spring;  // the Switches operation
  float after;         // degrees open 4 s after being swung to 60
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

class Door : public ::testing::TestWithParam<DoorCase> {};

TEST_P(Door, SwungOpenComesBackOnlyWithItsSpring) {
  Room room;
  room.run(std::string("call Switches.") + GetParam().spring);
  room.run("set rot:Door 0 60 0");  // about its hinge, which is the object's origin
  room.seconds(4);
  EXPECT_NEAR(openDegrees(room.object("Door")), GetParam().after, 3.0f);
  // It turned about the hinge: the hinge edge stayed put.
  EXPECT_NEAR(room.object("Door").position().x, 8.0f, 0.02f);
  EXPECT_NEAR(room.object("Door").position().z, 2.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Room, Door,
                         ::testing::Values(DoorCase{"SpringOnReturns", "SpringOn", 0},
                                           DoorCase{"SpringOffStaysOpen", "SpringOff", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hinge, ADoorIsSwungOpenByThePlayerWalkingIntoIt) {
  Room room;
  room.run("teleport 8.7 1 0\nset Walker.walk 0 0 1.5");
  room.seconds(2);
  EXPECT_GT(openDegrees(room.object("Door")), 30.0f);
  EXPECT_EQ(room.script<ContactLog>("Body").last, "Door");
}

TEST(Contact, TheMoverWalkingThroughATriggerReachesBothObjectsScriptsOnce) {
  Room room;
  room.run("teleport -7 1 -3\nset Walker.walk 0 0 2");
  room.seconds(1.1f);  // the capsule's front enters the trigger at z = -0.9
  const ContactLog& alarm = room.script<ContactLog>("Alarm");
  EXPECT_EQ(alarm.contacts, 1);
  EXPECT_EQ(alarm.last, "Body");
  EXPECT_EQ(room.script<ContactLog>("Body").last, "Alarm");
  room.seconds(2);  // through it and out
  EXPECT_EQ(alarm.contacts, 1);
}

TEST(Contact, ABodyLandingOnTheFloorReachesItsScript) {
  Room room;
  room.run("call Switches.GravityOn");
  room.seconds(2);
  const ContactLog& chest = room.script<ContactLog>("Chest");
  EXPECT_EQ(chest.contacts, 1);
  EXPECT_EQ(chest.last, "Floor");
}

TEST(Contact, NeverBetweenAnObjectAndItsOwnParts) {
  Room room;
  room.run("set Walker.walk 0 0 1");  // the body's own trigger goes along inside its capsule
  room.seconds(1);
  EXPECT_EQ(room.script<ContactLog>("Reach").contacts, 0);
  EXPECT_EQ(room.script<ContactLog>("Body").last, "Floor");
}

TEST(Contact, ReachesTheScriptsAtTheStartOfTheNextFrame) {
  Room room;
  room.run("teleport -7 1 -0.2\nframes 1");  // the frame's physics finds the capsule in the trigger
  EXPECT_EQ(room.script<ContactLog>("Alarm").contacts, 0);
  room.run("frames 1");
  EXPECT_EQ(room.script<ContactLog>("Alarm").contacts, 1);
}

}  // namespace
}  // namespace dh::test
