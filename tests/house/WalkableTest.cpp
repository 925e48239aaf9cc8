// Every floor of the house, and every bed, can be walked to from where the game begins.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Walkable.h"
#include "tests/support/Sim.h"

namespace {

TEST(HouseWalking, EveryFloorAndEveryBedIsReachedOnFootFromTheFirstBed) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("load"));
  dh::Runtime& rt = sim.runtime();
  // The swinging doors turn aside under a body that walks into them (the physics tests show it); the
  // search moves the body without stepping the world, so it takes them as open.
  for (const auto& o : rt.objects())
    if (o->hinge()) o->setActive(false);
  ASSERT_TRUE(sim.run("frames 1"));
  dh::Object& body = *rt.findObject("Cube.066");
  const auto spots = dh::housetest::walkableFrom(body, body.position(), dh::Vec2(-36, -12), dh::Vec2(48, 36));

  // A floor counts as reached when the body stands inside its band on a good part of it, not only at the
  // top of a flight.
  std::map<int, int> perFloor;
  for (const dh::Vec3& s : spots) ++perFloor[dh::housetest::floorOfHeight(s.y)];
  for (int f = -2; f <= 3; ++f) EXPECT_GT(perFloor[f], 400) << "floor " << f;

  for (int bed = 0; bed < 6; ++bed) {
    const dh::Object* b = rt.findByTag("yatak" + std::to_string(bed));
    ASSERT_NE(b, nullptr) << bed;
    const dh::Vec3 at = b->position();
    bool beside = false;
    for (const dh::Vec3& s : spots)
      beside = beside || (glm::length(dh::Vec2(s.x - at.x, s.z - at.z)) < 1.8f && std::abs(s.y - at.y) < 2);
    EXPECT_TRUE(beside) << "bed " << bed << " at " << at.x << " " << at.y << " " << at.z;
  }
}

}  // namespace
