// The loaded scene as the renderer gets it: shown meshes and lights with their floors, the main
// camera, and the static list that is made again only when the static meshes change.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/play/CameraPath.h"
#include "engine/play/SceneView.h"
#include "engine/render/ShapeMesh.h"
#include "engine/runtime/Headless.h"
#include "tests/support/SceneFile.h"

namespace dh {
namespace {

// Loads the room, runs one frame and keeps one SceneView for the whole test. Each build fills a
// new RenderFrame, so whatever is reused between two builds comes from the view.
class SceneViewTest : public ::testing::Test {
 protected:
  SceneViewTest() {
    HeadlessOptions o;
    o.runtime.scenePath = DH_SOURCE_DIR "/tests/scenes/play-room.json";
    rt = makeHeadlessRuntime({}, std::move(o));
    rt->load();
    rt->frame(1.0f / 60);
  }
  RenderFrame build() {
    RenderFrame f;
    view.build(*rt, f, 0);
    return f;
  }
  // The mesh at `centre` in the moving list, or else in the static one.
  static const MeshInstance* find(const RenderFrame& f, glm::vec3 centre) {
    // Matches on the translation column of the world matrix. The pointer returned leads into the
    // frame's own lists, so with a temporary frame it may be used only within the same expression.
    auto in = [&](const std::vector<MeshInstance>& list) -> const MeshInstance* {
      for (const MeshInstance& m : list)
        if (glm::length(glm::vec3(m.world[3]) - centre) < 1e-4f) return &m;
      return nullptr;
    };
    if (const MeshInstance* m = in(f.meshes)) return m;
    return f.statics ? in(*f.statics) : nullptr;
  }
  static bool listedStatic(const RenderFrame& f, const MeshInstance* m) {
    // Tells the lists apart by address: an instance is static when it lies inside the static
    // list's storage.
    return f.statics && m >= f.statics->data() && m < f.statics->data() + f.statics->size();
  }
  HeadlessRuntime rt;
  SceneView view;
};

TEST(FloorBands, EachFloorStartsJustUnderItsSurface) {
  // The floor is (y - 1.5) / 4.2 rounded down: 5.6 gives 0.98, so 0, and 5.8 gives 1.02, so 1.
  // Below the base it must round down and not towards zero: -1.4 gives -0.69, so -1.
  const FloorBands house{1.5f, 4.2f};
  const struct {
    float y;
    int floor;
  } cases[] = {{1.7f, 0}, {2.8f, 0}, {5.6f, 0}, {5.8f, 1}, {7.0f, 1}, {-1.4f, -1}, {-6.0f, -2}, {23.8f, 5}};
  for (const auto& c : cases) EXPECT_EQ(floorAt(house, c.y), c.floor) << c.y;
  EXPECT_EQ(floorAt(std::nullopt, 7.0f), kAnyFloor) << "a scene with no storeys";
}

TEST_F(SceneViewTest, ShownMeshesAndLightsWithTheirFloorsAndLooks) {
  const RenderFrame f = build();
  ASSERT_TRUE(f.statics);
  // The sum covers both lists, so a mesh put in both would be counted twice and fail here.
  EXPECT_EQ(f.meshes.size() + f.statics->size(), 9u) << "the hidden shelf is left out";
  EXPECT_EQ(find(f, {3, 2.3f, 3}), nullptr);
  const MeshInstance* slab = find(f, {0, 1.7f, 0});
  ASSERT_NE(slab, nullptr);
  EXPECT_TRUE(listedStatic(f, slab));
  EXPECT_EQ(slab->floor, 0);
  EXPECT_EQ(slab->material, Material::Wood);
  EXPECT_EQ(slab->size, glm::vec3(12, 0.2f, 12));
  EXPECT_EQ(find(f, {0, 5.9f, 0})->floor, 1);
  EXPECT_EQ(find(f, {-5, 4.0f, -5})->floor, kAnyFloor) << "taller than a storey";
  EXPECT_FALSE(listedStatic(f, find(f, {-2, 2.3f, 3})));

  // The order of the lights is not relied on; the spot is searched for by its type.
  ASSERT_EQ(f.lights.size(), 2u);
  const auto spot =
      std::find_if(f.lights.begin(), f.lights.end(), [](const Light& l) { return l.type == LightType::Spot; });
  ASSERT_NE(spot, f.lights.end());
  EXPECT_NEAR(glm::length(spot->position - glm::vec3(0.2f, 3.3f, 0)), 0, 1e-4f) << "from the hand";
  EXPECT_NEAR(spot->direction.z, 1, 1e-4f);
  EXPECT_EQ(spot->coneAngleDegrees, 40);
  EXPECT_EQ(spot->floor, 0);

  EXPECT_NEAR(f.camera.position.y, 3.5f, 1e-4f);
  EXPECT_EQ(f.camera.farPlane, 40);
  EXPECT_EQ(f.camera.floor, 0);
  EXPECT_LE(f.fog.end, 40) << "fogged out before the far plane";
  EXPECT_EQ(f.quality, rt->qualityLevel());
}

// A mesh of parts is one moving instance whose extent covers its parts where they hang from the
// object (below a shoulder, turned with it); a model file's mesh is stretched to the mesh's size.
TEST(SceneViewModels, PartsAndModelFilesAreOneInstanceEach) {
  HeadlessOptions o;
  o.runtime.scenePath = DH_SOURCE_DIR "/tests/scenes/parts-room.json";
  HeadlessRuntime rt = makeHeadlessRuntime({}, std::move(o));
  rt->load();
  SceneView view;
  RenderFrame f;
  view.build(*rt, f, 0);
  ASSERT_EQ(f.meshes.size(), 1u) << "the arm moves";
  ASSERT_TRUE(f.statics);
  ASSERT_EQ(f.statics->size(), 1u) << "the plate does not";
  const MeshInstance& arm = f.meshes[0];
  // Asserted, not just expected, because the vertices are read through this pointer below.
  ASSERT_TRUE(arm.model);
  EXPECT_EQ(arm.color.a, 0.5f) << "blended: one of its parts is see-through";
  // The arm hangs 0.7 m from the shoulder; turned 90 degrees about z it points along +x.
  EXPECT_NEAR(arm.worldCentre().x, 1.35f, 1e-3f);
  // The turn takes the offset (0, -0.7) to (0.7, 0), so the centre keeps the shoulder's height.
  EXPECT_NEAR(arm.worldCentre().y, 2.0f, 1e-3f);
  EXPECT_NEAR(arm.worldHalfExtent().x, 0.35f, 1e-3f);
  // The fourth glow byte of a vertex holds its material. The set drops repeats, leaving one entry
  // for each material that survived the joining of the parts into one model.
  std::set<std::uint8_t> materials;
  for (const SceneVertex& v : arm.model->data.vertices) materials.insert(v.glow[3]);
  EXPECT_EQ(materials, (std::set<std::uint8_t>{static_cast<std::uint8_t>(Material::Plaster),
                                               static_cast<std::uint8_t>(Material::Flat)}));

  const MeshInstance& plate = f.statics->front();
  ASSERT_TRUE(plate.model);
  EXPECT_NEAR(plate.worldHalfExtent().x, 0.2f, 1e-4f);
  EXPECT_NEAR(plate.worldHalfExtent().z, 0.05f, 1e-4f);
  EXPECT_EQ(plate.model->data.vertices[0].color, (std::array<std::uint8_t, 4>{255, 128, 0, 255}));

  RenderFrame again;
  // The same view builds a second frame; an equal model pointer shows that the joined model was
  // kept.
  view.build(*rt, again, 0);
  EXPECT_EQ(again.meshes[0].model, arm.model) << "made once, not every frame";
}

TEST_F(SceneViewTest, TheCameraAndTheFlashlightFollowTheirObjects) {
  Object* body = rt->findObject("Body");
  body->setLocalPosition({1, 7.0f, 2});
  // A quarter turn about y takes +z to +x, the direction expected of the spot below. The camera
  // sits 0.7 straight above the body, so the turn leaves its position at (1, 7.7, 2).
  body->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const RenderFrame f = build();
  EXPECT_NEAR(glm::length(f.camera.position - glm::vec3(1, 7.7f, 2)), 0, 1e-4f);
  EXPECT_EQ(f.camera.floor, 1);
  const Light& spot = f.lights[0].type == LightType::Spot ? f.lights[0] : f.lights[1];
  EXPECT_NEAR(spot.direction.x, 1, 1e-4f) << "turned with the body";
  EXPECT_EQ(spot.floor, 1);
  rt->findObject("Flashlight")->setActive(false);
  EXPECT_EQ(build().lights.size(), 1u) << "a switched-off flashlight gives no light";
}

TEST_F(SceneViewTest, AViewPutInTheCamerasPlaceTakesTheTorchTheCameraCarries) {
  RenderFrame f;
  std::vector<CarriedLight> carried;
  view.build(*rt, f, 0, &carried);
  ASSERT_EQ(carried.size(), 1u) << "the flashlight under the camera, not the floor or scare lights";
  // The carried entry holds an index into f.lights. The reference stays good because carryLights
  // changes the light in place, so the checks below read the new values.
  const Light& spot = f.lights.at(carried[0].light);
  EXPECT_EQ(spot.type, LightType::Spot);

  CameraView walker;
  walker.position = {10, 7.5f, -4};
  // The torch sits at (0.2, -0.2, 0) from the camera; half a turn makes that (-0.2, -0.2, 0), and
  // added to the walker's position it gives (9.8, 7.3, -4).
  walker.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  carryLights(carried, walker, rt->floors(), f.lights);
  EXPECT_NEAR(glm::length(spot.position - glm::vec3(9.8f, 7.3f, -4)), 0, 1e-4f) << "in the hand, turned about";
  EXPECT_NEAR(spot.direction.z, -1, 1e-4f);
  EXPECT_EQ(spot.floor, 1);
}

TEST_F(SceneViewTest, TheStaticListIsMadeAgainOnlyWhenTheStaticMeshesChange) {
  // The list is compared by identity, not by content, and is held here beyond the frame it came
  // in. An unchanged scene must hand out the very same list.
  const StaticMeshes first = build().statics;
  rt->findObject("Crate")->setLocalPosition({0, 3, 0});
  rt->frame(1.0f / 60);
  EXPECT_EQ(build().statics, first) << "a moving mesh is not batched";
  rt->findObject("HiddenShelf")->setActive(true);
  const StaticMeshes shown = build().statics;
  EXPECT_NE(shown, first);
  EXPECT_EQ(shown->size(), first->size() + 1);
  // Only the parent's own flag changes, so the view has to notice visibility that is inherited.
  rt->findObject("Upstairs")->setActive(false);
  const RenderFrame upstairsHidden = build();
  EXPECT_NE(upstairsHidden.statics, shown) << "a hidden parent hides its static children";
  EXPECT_EQ(find(upstairsHidden, {0, 5.9f, 0}), nullptr) << "and leaves them out of the list";
  rt->findObject("Upstairs")->setActive(true);
  EXPECT_NE(find(build(), {0, 5.9f, 0}), nullptr) << "shown again, listed again";
}

TEST_F(SceneViewTest, AMovingMeshIsMadeAgainOnlyWhenItMoves) {
  const RenderFrame first = build();
  const MeshInstance* crate = find(first, {-2, 2.3f, 3});
  ASSERT_NE(crate, nullptr);
  ASSERT_FALSE(listedStatic(first, crate));
  // No frame runs between the move and the build: the view must read the new position by itself.
  rt->findObject("Crate")->setLocalPosition({-2, 2.3f, 1});
  const RenderFrame moved = build();
  EXPECT_EQ(find(moved, {-2, 2.3f, 3}), nullptr);
  EXPECT_NE(find(moved, {-2, 2.3f, 1}), nullptr) << "made again where it went";
  // An equal count shows that the old entry was replaced and not joined by a second one.
  EXPECT_EQ(moved.meshes.size(), first.meshes.size());
  rt->findObject("Crate")->setActive(false);
  EXPECT_EQ(build().meshes.size(), first.meshes.size() - 1) << "hidden, left out";
  rt->findObject("Crate")->setActive(true);
  EXPECT_NE(find(build(), {-2, 2.3f, 1}), nullptr) << "shown again, where it was left";
}

// A scene loaded again has objects of its own, though they often sit at the old ones' addresses (a
// lone object mostly does).
TEST(SceneViewReload, AReloadedSceneIsListedFromItsOwnObjects) {
  const std::filesystem::path file = test::sceneFileNamed("dh-reload");
  // Static and moving meshes are kept in separate lists, so the reload is tried once for each.
  for (const bool still : {true, false}) {
    HeadlessOptions o;
    o.runtime.scenePath = file.string();
    HeadlessRuntime rt = makeHeadlessRuntime({}, std::move(o));
    // The view and the frame outlive both loads, so entries kept from the first scene meet the
    // objects of the second. A stale entry would show x = 1 where 4 is expected, and an appended
    // one would make the list too long.
    SceneView view;
    RenderFrame f;
    for (const float x : {1.0f, 4.0f}) {
      const std::string scene = R"({"name": "reload", "objects": [{"name": "Box", "static": )" +
                                std::string(still ? "true" : "false") + R"(, "position": [)" + std::to_string(x) +
                                R"(, 1, 0], "mesh": {"shape": "box"}}]})";
      ASSERT_EQ(test::loadErrorOf(file, scene, [&] { rt->load(); }), "");
      view.build(*rt, f, 0);
      ASSERT_TRUE(f.statics);
      const std::vector<MeshInstance>& list = still ? *f.statics : f.meshes;
      ASSERT_EQ(list.size(), 1u) << still;
      EXPECT_EQ(list.front().world[3].x, x) << (still ? "static" : "moving") << ": the box of the scene loaded";
    }
  }
}

TEST_F(SceneViewTest, BenchmarkPathWalksEveryFloorAtEyeHeightLookingAhead) {
  const std::vector<CameraView> path = benchmarkPath(build(), 600);
  ASSERT_EQ(path.size(), 600u);
  EXPECT_EQ(path.front().floor, 0);
  EXPECT_EQ(path.back().floor, 1) << "not the roof's band 2";
  // The slab's centre is at 1.7 and it is 0.2 thick, so its top is at 1.8; the eye is 1.7 above
  // that.
  EXPECT_NEAR(path.front().position.y, 1.8f + 1.7f, 1e-4f) << "above the ground slab";
  EXPECT_NEAR(path.back().position.y, 6.0f + 1.7f, 1e-4f) << "above the upper slab";
  // Two floors share the 600 views evenly.
  EXPECT_EQ(std::count_if(path.begin(), path.end(), [](const CameraView& v) { return v.floor == 0; }), 300);
  // Staying below 300 keeps each pair of views on the ground floor, so the jump to the upper floor
  // is not measured as a step.
  for (std::size_t i = 0; i + 1 < 300; i += 37) {
    const glm::vec3 step = path[i + 1].position - path[i].position;
    const glm::vec3 ahead = path[i].rotation * glm::vec3(0, 0, 1);
    // A dot product of 0.99 allows about 8 degrees between the step and the view's forward axis,
    // +z.
    EXPECT_GT(glm::dot(glm::normalize(step), ahead), 0.99f) << i;
  }
  EXPECT_TRUE(benchmarkPath({}, 600).empty());
  RenderFrame slab;
  // The instance is copied out while the temporary frame still exists.
  slab.statics = staticMeshes({*find(build(), {0, 1.7f, 0})});
  // The highest slab is taken as the roof and not walked, so a single slab leaves no floor.
  EXPECT_TRUE(benchmarkPath(slab, 600).empty()) << "a lone slab is a roof";
}

}  // namespace
}  // namespace dh
