// What the game asks of physics every frame, in a house-sized world: the view ray and the player's move.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "physics/PhysicsWorld.h"

namespace {

using namespace dh::physics;

// About 2000 static boxes (furniture, walls) scattered over a 90 × 90 m floor, the player among them.
struct House {
  static constexpr int kSide = 45;  // 45 × 45 = 2025 boxes
  std::vector<char> owners = std::vector<char>(kSide * kSide + 2);
  PhysicsWorld world;
  CharacterMover* player = nullptr;

  House() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(0.2f, 0.8f);
    world.addCollider(&owners[0], ColliderKind::Static, Shape::box({45, 0.5f, 45}), {{0, -0.5f, 0}});
    for (int i = 0; i < kSide; ++i) {
      for (int j = 0; j < kSide; ++j) {
        const glm::vec3 half(size(random), size(random) * 2.0f, size(random));
        world.addCollider(&owners[1 + i * kSide + j], ColliderKind::Static, Shape::box(half),
                          {{-44.0f + 2.0f * i, half.y, -44.0f + 2.0f * j}});
      }
    }
    // Between the rows of boxes.
    player = &world.addCharacter(&owners.back(), CharacterSettings{}, {1.0f, 1.02f, 1.0f});
    // A few seconds of play, as in the game: the broadphase settles its trees meanwhile.
    for (int frame = 0; frame < 180; ++frame) world.step(1.0f / 60.0f);
  }
};

void BM_Raycast(benchmark::State& state) {
  House house;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-40.0f, 40.0f), angle(0.0f, 6.2831853f), pitch(-0.3f, 0.3f);
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  for (int i = 0; i < 1024; ++i) {
    const float a = angle(random), p = pitch(random);
    rays.push_back(
        {{coordinate(random), 1.6f, coordinate(random)}, glm::normalize(glm::vec3(std::cos(a), p, std::sin(a)))});
  }
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    const auto& [origin, direction] = rays[i++ % rays.size()];
    const auto hit = house.world.raycast(origin, direction, 10.0f, house.player->owner());
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast);

// The player walks in a circle through the boxes at 3 m/s, grounded, bumping and sliding.
void BM_CharacterMove(benchmark::State& state) {
  House house;
  const float dt = 1.0f / 60.0f;
  float heading = 0.0f;
  for (auto _ : state) {
    heading += 0.02f;
    house.player->move(glm::vec3(std::cos(heading), 0.0f, std::sin(heading)) * 3.0f * dt, dt);
    if (!house.player->isGrounded()) house.player->move({0, -9.81f * dt, 0}, dt);
    benchmark::DoNotOptimize(house.player->position());
  }
}
BENCHMARK(BM_CharacterMove);

// One frame's step with the player, a swinging door and a few loose bodies.
void BM_Step(benchmark::State& state) {
  House house;
  char door = 0;
  std::vector<char> loose(16);
  RigidBody& leaf = house.world.addRigidBody(&door, Shape::box({0.5f, 1, 0.03f}), 20, {{2.5f, 1.1f, 2}});
  Hinge& hinge = house.world.addHinge(leaf, {2, 1.1f, 2}, {0, 1, 0});
  hinge.setSpringEnabled(true);
  for (std::size_t i = 0; i < loose.size(); ++i) {
    house.world.addRigidBody(&loose[i], Shape::sphere(0.1f), 1, {{-43.0f + 2.0f * i, 3, -43}});
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0) leaf.applyImpulse({0, 0, 40}, {3, 1.1f, 2});
    house.world.step(1.0f / 60.0f);
    benchmark::DoNotOptimize(house.world.takeContactBegins());
  }
}
BENCHMARK(BM_Step);

}  // namespace

BENCHMARK_MAIN();
