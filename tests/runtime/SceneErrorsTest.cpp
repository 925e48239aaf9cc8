// Physics entries a scene cannot have stop loading with a message naming the file and the object.
#include <gtest/gtest.h>

#include "PhysicsProbes.h"
#include "engine/runtime/Headless.h"
#include "tests/support/SceneFile.h"

namespace dh::test {
namespace {

// Loads a scene holding the given objects and returns the message it failed with, or an empty
// string if it loaded. The text is spliced between the brackets of the objects array, so it may
// hold several objects separated by commas. The runtime is given only the path here; load() runs
// inside the callback.
std::string loadError(const std::string& objectsJson) {
  const auto file = sceneFileNamed("dh-physics");
  HeadlessOptions o;
  o.runtime.scenePath = file.string();
  auto rt = makeHeadlessRuntime(physicsProbeTypes(), o);
  return loadErrorOf(file, R"({"name": "t", "objects": [)" + objectsJson + "]}", [&] { rt->load(); });
}

TEST(PhysicsSceneErrors, NameTheFileTheObjectAndTheFault) {
  struct Case {
    const char* objects;
    std::vector<const char*> mentions;
  };
  // Nested objects must be named by their full path, as in 'Body/Hand'. The last case has two
  // objects: the fault is P's reference to a Wall without a mover.
  const Case cases[] = {
      {R"({"name": "Room", "children": [{"name": "Funnel", "collider": {"shape": "cone"}}]})",
       {"dh-physics", "'Room/Funnel'", "collider"}},
      {R"({"name": "Rug", "collider": {"shape": "plane"}})", {"'Rug'", "collider"}},
      {R"({"name": "Ghost", "collider": {}, "body": {"mass": 0}})", {"'Ghost'", "mass"}},
      {R"({"name": "Body", "collider": {}, "mover": {}})", {"'Body'", "collider"}},
      {R"({"name": "Body", "mover": {}, "children": [{"name": "Hand", "collider": {}}]})", {"'Body/Hand'", "mover"}},
      {R"({"name": "Wall", "collider": {}}, {"name": "P", "scripts": [{"type": "Walker", "fields": {"mover": "Wall"}}]})",
       {"'P'", "mover", "Wall"}},
  };
  for (const Case& c : cases) {
    const std::string error = loadError(c.objects);
    ASSERT_FALSE(error.empty()) << c.objects;
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
  }
  // Near misses of the cases above must load: a body with no mass given, and a collider under a
  // mover that is a trigger, unlike Hand's.
  EXPECT_EQ(loadError(R"({"name": "Box", "collider": {"shape": "capsule"}, "body": {}})"), "");
  EXPECT_EQ(
      loadError(R"({"name": "Body", "mover": {}, "children": [{"name": "Reach", "collider": {"trigger": true}}]})"),
      "");
}

}  // namespace
}  // namespace dh::test
