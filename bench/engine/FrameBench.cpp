// One frame of the headless runtime on a house-sized scene: 500 objects in eight furnished rooms, 50 scripts
// that move things every frame (48 sliding panels, the walking player, the view ray from the camera).
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/Headless.h"
#include "platform/ScriptType.h"

namespace {

using dh::Vec3;
using nlohmann::json;

// Slides its object to and fro along x, so that its collider follows it every frame.
class Sway : public dh::Script {
 public:
  static const dh::ScriptType& type() {
    // Built on the first call and then kept, so type() and scriptType() hand out the same object.
    // The scene's JSON sets phase by the field name given here.
    static const dh::ScriptType t = dh::ScriptTypeBuilder<Sway>("Sway").field("phase", &Sway::phase).build();
    return t;
  }
  const dh::ScriptType& scriptType() const override { return type(); }
  float phase = 0;
  void update() override {
    phase += deltaTime();
    // Worked out from the recorded origin, not added to the last position, so rounding cannot make
    // the panel drift. At phase 1.5 it stands about 0.5 along x from its origin, the furthest it
    // goes.
    object().setLocalPosition(origin_ + Vec3(0.5f * std::sin(phase), 0, 0));
  }
  // Must run before the first update: without it the panel would swing about its parent's origin,
  // not its own place.
  void start() override { origin_ = object().localPosition(); }

 private:
  Vec3 origin_{0};
};

// Walks the player's body round a circle and casts the view ray from the camera.
class Walker : public dh::Script {
 public:
  static const dh::ScriptType& type() {
    static const dh::ScriptType t = dh::ScriptTypeBuilder<Walker>("Walker").field("mover", &Walker::mover).build();
    return t;
  }
  const dh::ScriptType& scriptType() const override { return type(); }
  dh::Ref<dh::CharacterMover> mover;
  void update() override {
    angle_ += deltaTime();
    // The heading turns one radian a second at 1.5 units a second, so an unblocked walk is a
    // circle of radius 1.5, closed in about 6.3 seconds.
    mover->move(Vec3(std::cos(angle_), 0, std::sin(angle_)) * 1.5f * deltaTime());
    if (!mover->isGrounded()) mover->move(Vec3(0, -9.81f * deltaTime(), 0));
  }

 private:
  float angle_ = 0;
};

// Casts a ray 3 units forward from its object on each update and adds the result to a running
// count.
class Looker : public dh::Script {
 public:
  static const dh::ScriptType& type() {
    static const dh::ScriptType t = dh::ScriptTypeBuilder<Looker>("Looker").field("hits", &Looker::hits).build();
    return t;
  }
  const dh::ScriptType& scriptType() const override { return type(); }
  int hits = 0;
  void update() override {
    dh::RayHit hit;
    hits += engine().raycast(object().position(), object().forward(), 3.0f, hit);
  }
};

json box(const std::string& name, Vec3 at, Vec3 size, bool fixed) {
  return {{"name", name},
          {"static", fixed},
          {"position", {at.x, at.y, at.z}},
          {"collider", {{"shape", "box"}, {"size", {size.x, size.y, size.z}}}}};
}

// 1 house + 1 floor + 8 rooms × (1 + 4 walls + 50 pieces of furniture + 6 panels) + 8 crates + body + camera.
std::string writeScene() {
  json objects = json::array();
  objects.push_back(box("Floor", {40, -0.1f, 0}, {100, 0.2f, 14}, true));
  for (int r = 0; r < 8; ++r) {
    json room = {{"name", "Room" + std::to_string(r)}, {"position", {r * 11.0f, 0, 0}}, {"children", json::array()}};
    json& in = room["children"];
    in.push_back(box("WallN", {0, 1.5f, 5}, {10, 3, 0.2f}, true));
    in.push_back(box("WallS", {0, 1.5f, -5}, {10, 3, 0.2f}, true));
    in.push_back(box("WallE", {5, 1.5f, 0}, {0.2f, 3, 10}, true));
    in.push_back(box("WallW", {-5, 1.5f, 0}, {0.2f, 3, 10}, true));
    for (int i = 0; i < 50; ++i) {
      // Ten to a row, 0.9 apart: piece 37 is column 7, row 3, at x = 2.3, z = -1.3. The last row
      // is at z = -0.4, which leaves the other half of the room free.
      const int column = i % 10, row = i / 10;
      in.push_back(box("Piece" + std::to_string(i),
                       {-4.0f + static_cast<float>(column) * 0.9f, 0.3f, -4.0f + static_cast<float>(row) * 0.9f},
                       {0.4f, 0.6f, 0.4f}, true));
    }
    for (int i = 0; i < 6; ++i) {
      json panel = box("Panel" + std::to_string(i), {-3.0f + i, 2.5f, 4.5f}, {0.8f, 0.8f, 0.1f}, false);
      // The outermost braces make an array of one script object. Phases from 0 to 2.5 keep the six
      // panels out of step.
      panel["scripts"] = {{{"type", "Sway"}, {"fields", {{"phase", i * 0.5f}}}}};
      in.push_back(panel);
    }
    objects.push_back(room);
  }
  // Crates are not children of a room, so they add the 11-unit room step themselves. At y = 0.25,
  // half their height, they start on the floor's top, y = 0.
  for (int i = 0; i < 8; ++i) {
    json crate = box("Crate" + std::to_string(i), {i * 11.0f + 1.5f, 0.25f, 1.5f}, {0.5f, 0.5f, 0.5f}, false);
    crate["body"] = {{"mass", 2}};
    objects.push_back(crate);
  }
  objects.push_back({{"name", "Body"},
                     {"position", {0, 1, 0}},
                     {"mover", {{"radius", 0.4f}, {"height", 2}}},
                     {"scripts", {{{"type", "Walker"}, {"fields", {{"mover", "Body"}}}}}},
                     {"children",
                      {{{"name", "Camera"},
                        {"position", {0, 0.7f, 0}},
                        {"camera", {{"main", true}}},
                        {"scripts", {{{"type", "Looker"}}}}}}}});
  // One root holds it all: 8 rooms of 61 objects make 488, and house, floor, 8 crates, body and
  // camera bring it to 500.
  const json scene = {{"name", "bench"}, {"objects", {{{"name", "House"}, {"children", objects}}}}};
  const auto path = std::filesystem::temp_directory_path() / ("dh-frame-bench-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path) << scene.dump();
  return path.string();
}

void BM_EngineFrame(benchmark::State& state) {
  static const std::vector<const dh::ScriptType*> types = {&Sway::type(), &Walker::type(), &Looker::type()};
  dh::HeadlessOptions options;
  options.runtime.scenePath = writeScene();
  auto rt = dh::makeHeadlessRuntime(types, options);
  rt->load();
  // Only after load() has read it. The library may call this function several times, and each call
  // writes the scene afresh.
  std::filesystem::remove(options.runtime.scenePath);
  for (int i = 0; i < 120; ++i) rt->frame(1.0f / 60.0f);  // two seconds of play: the crates settle
  for (auto _ : state) rt->frame(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(rt->objects().size());
  state.counters["scripts"] = static_cast<double>(rt->scriptsInOrder().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
