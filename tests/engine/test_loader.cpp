// Authoring errors stop loading with one message naming the file, the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProbeScripts.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"

namespace dh::test {
namespace {

std::string loadError(const std::string& objectsJson) {
  const auto file = std::filesystem::temp_directory_path() / ("dh-scene-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"name": "t", "objects": [)" << objectsJson << "]}";
  Runtime rt(probeTypes(), {.scenePath = file.string()});
  try {
    rt.load();
  } catch (const SceneError& e) {
    std::filesystem::remove(file);
    return e.what();
  }
  std::filesystem::remove(file);
  return "";
}

TEST(SceneLoading, AuthoringErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* objects;
    std::vector<const char*> mentions;
  };
  const Case cases[] = {
      {R"({"name": "Box", "colour": [1, 1, 1]})", {"dh-scene", "'Box'", "colour"}},
      {R"({"name": "Box", "mesh": {"shape": "teapot"}})", {"'Box'", "teapot"}},
      {R"({"name": "Box", "position": [1, 2]})", {"'Box'", "position"}},
      {R"({"name": "P", "scripts": [{"type": "Nope"}]})", {"'P'", "Nope"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"nope": 1}}]})", {"'P'", "nope"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"updates": "many"}}]})", {"'P'", "updates"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"other": "Ghost"}}]})", {"'P'", "other", "Ghost"}},
      {R"({"name": "T"}, {"name": "T"}, {"name": "P", "scripts": [{"type": "Probe", "fields": {"other": "T"}}]})",
       {"'P'", "other", "2 objects"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"items": ["P", "Ghost"]}}]})", {"items", "[1]", "Ghost"}},
      {R"({"name": "Box", "body": {"mass": 1}})", {"'Box'", "collider"}},
      {R"({"name": "A", "animator": {"states": [{"name": "S"}], "transitions": [{"to": "S", "when": {"x": true}}]}})",
       {"'A'", "undeclared flag"}},
      {R"({"name": 7})", {"name"}},
  };
  for (const Case& c : cases) {
    const std::string err = loadError(c.objects);
    EXPECT_FALSE(err.empty()) << c.objects;
    for (const char* m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err << "\n  wanted: " << m;
  }
}

TEST(SceneLoading, AMalformedFileIsReportedAsSuch) {
  const auto file = std::filesystem::temp_directory_path() / "dh-broken.json";
  std::ofstream(file) << "{ \"objects\": [ ";
  Runtime rt(probeTypes(), {.scenePath = file.string()});
  EXPECT_THROW(rt.load(), SceneError);
  std::filesystem::remove(file);
  Runtime none(probeTypes(), {.scenePath = "/nonexistent/scene.json"});
  EXPECT_THROW(none.load(), SceneError);
}

TEST(SceneLoading, FieldNamesAcceptBothSpellingsOfTheTurkishI) {
  EXPECT_EQ(loadError(R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"Isim": 3}}]})"), "");
  EXPECT_EQ(loadError(R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"İsim": 3}}]})"), "");
}

}  // namespace
}  // namespace dh::test
