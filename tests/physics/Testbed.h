#pragma once

#include <glm/geometric.hpp>

#include "physics/PhysicsWorld.h"

namespace dh::physics::testing {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGravity = -9.81f;

// A small level, floor top at y = 0, the character standing at the origin:
//   wall       face at z = 3 (x from -2 to 2), 3 m high
//   step       0.3 m high, from x = 2 to 4 (z from -1 to 1)
//   block      1 m high, from x = -4 to -2 (z from -1 to 1)
//   ledge      the floor ends at z = -4; a lower floor at y = -2 beyond it
//   trigger    a 1 m cube centred at (0, 1, -2.5)
//   door       1 m wide, hinged about y at (8, 1, 0), spanning x 8 to 9 in the plane z = 0
struct Testbed {
  // The owners: any distinct addresses will do.
  char floor = 0, lowerFloor = 0, wall = 0, step = 0, block = 0, trigger = 0, door = 0, player = 0, crate = 0;

  PhysicsWorld world;
  CharacterSettings bodySettings{0.3f, 2.0f, 0.35f, 45.0f, 0.02f, 70.0f};
  Collider& floorCollider =
      world.addCollider(&floor, ColliderKind::Static, Shape::box({20, 0.5f, 12}), {{0, -0.5f, 8}});
  Collider& lowerFloorCollider =
      world.addCollider(&lowerFloor, ColliderKind::Static, Shape::box({20, 0.5f, 10}), {{0, -2.5f, -14}});
  Collider& wallCollider =
      world.addCollider(&wall, ColliderKind::Static, Shape::box({2, 1.5f, 0.25f}), {{0, 1.5f, 3.25f}});
  Collider& stepCollider = world.addCollider(&step, ColliderKind::Static, Shape::box({1, 0.15f, 1}), {{3, 0.15f, 0}});
  Collider& blockCollider = world.addCollider(&block, ColliderKind::Static, Shape::box({1, 0.5f, 1}), {{-3, 0.5f, 0}});
  Collider& triggerCollider =
      world.addCollider(&trigger, ColliderKind::Trigger, Shape::box({0.5f, 0.5f, 0.5f}), {{0, 1, -2.5f}});
  CharacterMover& body = world.addCharacter(&player, bodySettings, {0, 1.0f + bodySettings.skinWidth, 0});

  // Walks the way the game's player does: the walk each frame, a constant fall while not grounded.
  void walk(glm::vec3 velocity, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      body.move(velocity * kFrame, kFrame);
      if (!body.isGrounded()) body.move({0, kGravity * kFrame, 0}, kFrame);
      world.step(kFrame);
    }
  }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.step(kFrame);
  }
};

}  // namespace dh::physics::testing
