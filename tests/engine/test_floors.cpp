// A scene's storeys: read from its `floors` key, absent when it has none, and rejected when they
// could not divide the heights into floors.
#include <gtest/gtest.h>

#include "ProbeScripts.h"
#include "engine/core/Runtime.h"
#include "tests/support/SceneFile.h"

namespace dh::test {
namespace {

std::string sceneFile() { return sceneFileNamed("dh-floors").string(); }

// Loads a one-object scene with `floors` as its key (none when empty); the error, or "" when it loaded.
std::string load(Runtime& rt, const std::string& floors) {
  return loadErrorOf(sceneFile(),
                     R"({"name": "t", )" + (floors.empty() ? "" : R"("floors": )" + floors + ", ") +
                         R"("objects": [{"name": "Box"}]})",
                     [&] { rt.load(); });
}

TEST(SceneFloors, ReadFromTheSceneOrNone) {
  Runtime rt(probeTypes(), {.scenePath = sceneFile()});
  ASSERT_EQ(load(rt, R"({"base": 1.5, "step": 4.2})"), "");
  ASSERT_TRUE(rt.floors());
  EXPECT_EQ(rt.floors()->at(5.8f), 1);
  EXPECT_EQ(rt.floors()->at(1.4f), -1);
  ASSERT_EQ(load(rt, ""), "");
  EXPECT_FALSE(rt.floors()) << "a reload forgets the storeys of the scene before";
}

TEST(SceneFloors, BandsThatDivideNothingAreAnAuthoringError) {
  Runtime rt(probeTypes(), {.scenePath = sceneFile()});
  for (const char* floors : {R"({"base": 1.5})", R"({"base": 1.5, "step": 0})", R"({"base": 1.5, "step": -4.2})",
                             R"({"base": 1.5, "step": 4.2, "height": 3})", R"({"base": "low", "step": 4.2})", "4.2"}) {
    const std::string error = load(rt, floors);
    EXPECT_NE(error.find("floors"), std::string::npos) << floors << ": " << error;
    EXPECT_FALSE(rt.floors());
  }
}

}  // namespace
}  // namespace dh::test
