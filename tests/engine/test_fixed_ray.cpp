// A fixed answer in front of the view ray: it answers while it stands, lets the ray behind it through
// when told, and puts that ray back when it goes.
#include <gtest/gtest.h>

#include "ProbeScripts.h"
#include "engine/core/FixedRay.h"

namespace dh::test {
namespace {

// The ray behind: hits its object at 3 m, counting the casts that reach it.
struct FarWall final : RayCaster {
  SceneObject* wall = nullptr;
  int casts = 0;
  bool cast(Vec3, Vec3, float maxDistance, RayHit& hit) override {
    ++casts;
    if (maxDistance < 3) return false;
    hit = {3, wall};
    return true;
  }
};

TEST(FixedRay, AnswersInFrontOfTheRayBehindAndPutsItBack) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  rt.load();
  Object& a = *rt.findObject("A");
  FarWall wall;
  wall.wall = rt.findObject("B");
  rt.setRayCaster(&wall);
  RayHit hit;
  {
    FixedRay fixed(rt);
    EXPECT_TRUE(rt.raycast({}, {0, 0, 1}, 5, hit)) << "nothing fixed yet: the ray behind answers";
    EXPECT_EQ(hit.object, wall.wall);
    fixed.hit(a, 1.5f);
    ASSERT_TRUE(rt.raycast({}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(hit.object, &a);
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_FALSE(rt.raycast({}, {0, 0, 1}, 1, hit)) << "out of reach";
    fixed.none();
    EXPECT_FALSE(rt.raycast({}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(wall.casts, 1) << "a fixed answer does not cast the ray behind";
    fixed.letThrough();
    EXPECT_TRUE(rt.raycast({}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(hit.object, wall.wall);
  }
  EXPECT_EQ(rt.rayCaster(), &wall) << "gone: the ray behind is back";
  rt.setRayCaster(nullptr);
  EXPECT_FALSE(rt.raycast({}, {0, 0, 1}, 5, hit)) << "no caster: nothing is ever hit";
}

// An object fixed in front is let go with its scene, however the scene goes; a fixed miss stays.
TEST(FixedRay, LetsItsObjectGoWithItsScene) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  const auto reload = [&](bool byTheGame) {
    if (!byTheGame) return rt.load();
    rt.reloadScene();  // made at the frame's end
    rt.frame(1.0f / 60);
  };
  for (const bool byTheGame : {false, true}) {
    SCOPED_TRACE(byTheGame ? "reloaded by the game" : "loaded again");
    rt.load();
    FarWall wall;
    rt.setRayCaster(&wall);
    FixedRay fixed(rt);
    fixed.hit(*rt.findObject("A"), 1.5f);
    reload(byTheGame);
    wall.wall = rt.findObject("B");
    RayHit hit;
    ASSERT_TRUE(rt.raycast({}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(wall.casts, 1) << "the ray behind answers";
    EXPECT_EQ(hit.object, wall.wall);
    fixed.none();
    reload(byTheGame);
    EXPECT_FALSE(rt.raycast({}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(wall.casts, 1) << "a fixed miss names no object and stays";
  }
  rt.setRayCaster(nullptr);
}

}  // namespace
}  // namespace dh::test
