/*
 * Casts rays through a world of known shapes and compares the owner, distance, point and normal of
 * the hit with values worked out from the geometry. ShapeRow adds further shapes to the testbed,
 * and the RayCase table runs against a new row for each case. The other tests disable, move or
 * offset a collider first and cast without stepping the world, so a query must follow such changes
 * at once.
 */
#include <optional>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

// The testbed plus one of each other shape, in a row at z = 10 (y = 1), and a rotated plank.
struct ShapeRow : Testbed {
  char ball = 0, pill = 0, drum = 0, plank = 0;
  ShapeRow() {
    world.addCollider(&ball, ColliderKind::Static, Shape::sphere(0.5f), {{10, 1, 10}});
    world.addCollider(&pill, ColliderKind::Kinematic, Shape::capsule(0.4f, 2.0f), {{12, 1, 10}});
    world.addCollider(&drum, ColliderKind::Static, Shape::cylinder(0.6f, 1.0f), {{14, 1, 10}});
    // 2 m long in x, turned a quarter about y: it then reaches from z = 9 to 11.
    world.addCollider(&plank, ColliderKind::Static, Shape::box({1, 0.5f, 0.25f}),
                      {{16, 1, 10}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))});
  }
};

struct RayCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  bool ignorePlayer;
  // A pointer to member, since no ShapeRow exists yet when the table is built. It reaches the
  // testbed's own owners, such as wall, as well as those ShapeRow adds.
  char ShapeRow::*expected;  // nullptr: no hit
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class Raycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycast, FindsTheClosestNonTriggerHitAtItsExactDistance) {
  const RayCase& c = GetParam();
  ShapeRow row;
  const std::optional<RayHit> hit =
      row.world.raycast(c.origin, c.direction, c.maxDistance, c.ignorePlayer ? &row.player : nullptr);
  if (!c.expected) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->owner, &(row.*c.expected));
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  // The directions in the table have length 1, so the distance counts metres along the ray.
  const glm::vec3 point = c.origin + c.direction * c.distance;
  EXPECT_NEAR(glm::length(hit->point - point), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(hit->normal, c.direction), -1.0f, 1e-3f);  // all these hits are head on
}

// Distances run to the near surface: the ball at z = 10 with radius 0.5 is hit from z = 7 after 10
// - 0.5 - 7 = 2.5. The capsule's 2.0 is its full height, caps included, so its top is at y = 2, 3
// below the ray's start at y = 5. The plank left unturned would be met at 2.75 instead of 2.0.
INSTANTIATE_TEST_SUITE_P(
    Testbed, Raycast,
    ::testing::Values(RayCase{"WallFaceAt2m", {0, 1, 1}, {0, 0, 1}, 10, false, &ShapeRow::wall, 2.0f},
                      RayCase{"FloorBelow", {6, 1.5f, 5}, {0, -1, 0}, 10, false, &ShapeRow::floor, 1.5f},
                      RayCase{"ShortOfTheWall", {0, 1, 1}, {0, 0, 1}, 1.99f, false, nullptr, 0},
                      RayCase{
                          "ThroughTheTriggerToTheFloor", {0, 3, -2.5f}, {0, -1, 0}, 10, false, &ShapeRow::floor, 3.0f},
                      RayCase{"ThePlayersCapsule", {0, 1, -1}, {0, 0, 1}, 10, false, &ShapeRow::player, 0.7f},
                      RayCase{"PastTheIgnoredPlayer", {0, 1, -1}, {0, 0, 1}, 10, true, &ShapeRow::wall, 4.0f},
                      RayCase{"FromInsideTheIgnoredPlayer", {0, 1, 0}, {0, 0, 1}, 10, true, &ShapeRow::wall, 3.0f},
                      RayCase{"Sphere", {10, 1, 7}, {0, 0, 1}, 10, false, &ShapeRow::ball, 2.5f},
                      RayCase{"CapsuleSide", {12, 1, 7}, {0, 0, 1}, 10, false, &ShapeRow::pill, 2.6f},
                      RayCase{"CapsuleTop", {12, 5, 10}, {0, -1, 0}, 10, false, &ShapeRow::pill, 3.0f},
                      RayCase{"Cylinder", {14, 1, 7}, {0, 0, 1}, 10, false, &ShapeRow::drum, 2.4f},
                      RayCase{"CylinderTop", {14, 5, 10}, {0, -1, 0}, 10, false, &ShapeRow::drum, 3.5f},
                      RayCase{"RotatedBox", {16, 1, 7}, {0, 0, 1}, 10, false, &ShapeRow::plank, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, SkipsADisabledColliderUntilItIsEnabledAgain) {
  Testbed bed;
  bed.wallCollider.setEnabled(false);
  // The ray starts clear of the player and has nothing but the wall on its 10 m path, so with the
  // wall off it must find nothing.
  EXPECT_FALSE(bed.world.raycast({0, 1, 1}, {0, 0, 1}, 10).has_value());
  bed.wallCollider.setEnabled(true);
  const std::optional<RayHit> hit = bed.world.raycast({0, 1, 1}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->owner, &bed.wall);
}

class RaycastMoved : public ::testing::TestWithParam<ColliderKind> {};

TEST_P(RaycastMoved, SeesAColliderWhereItWasJustMoved) {
  Testbed bed;
  char drawer = 0;
  Collider& collider = bed.world.addCollider(&drawer, GetParam(), Shape::box({0.5f, 0.5f, 0.5f}), {{-8, 1, 10}});
  collider.setPose({{-8, 1, 6}});  // no step in between: the query must see the new place
  // The near face is now at 6 - 0.5 = 5.5, 1.5 from the start. The ray ends at z = 7 and the old
  // near face was at 9.5, so a stale place would give no hit at all.
  const std::optional<RayHit> hit = bed.world.raycast({-8, 1, 4}, {0, 0, 1}, 3);  // short of the old place
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->owner, &drawer);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RaycastMoved, ::testing::Values(ColliderKind::Static, ColliderKind::Kinematic),
                         [](const auto& info) {
                           return std::string(info.param == ColliderKind::Static ? "Static" : "Kinematic");
                         });

TEST(Raycast, SeesAColliderAtItsOffsetFromTheOwner) {
  Testbed bed;
  char shelf = 0;
  bed.world.addCollider(&shelf, ColliderKind::Static, Shape::box({0.5f, 0.5f, 0.5f}, {0, 0, 1}),
                        {{-8, 1, 10}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))});
  // Turned half about y, the offset of +1 in z puts the box at z = 9.
  const std::optional<RayHit> hit = bed.world.raycast({-8, 1, 4}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->owner, &shelf);
  // The near face is at 9 - 0.5 = 8.5, 4.5 from z = 4. An offset left unturned would give 6.5, and
  // one ignored 5.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
}

}  // namespace
}  // namespace dh::physics::testing
