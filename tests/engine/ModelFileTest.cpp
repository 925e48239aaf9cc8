// Model files are read strictly: a good one gives its surfaces in metres with unit normals; every
// fault stops reading with the file and the fault named; a scene names them only below its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ModelFile.h"
#include "engine/core/SceneLoader.h"

namespace dh::test {
namespace {

namespace fs = std::filesystem;

// One triangle of a 0.2 m model, in a file of the given surface keys.
std::string modelText(const std::string& surface, const std::string& size = "[0.2, 0.2, 0.002]") {
  // The surface text goes between the brackets unchanged, so a caller can pass one object, several
  // separated by commas, or nothing for an empty array.
  return R"({"model": 1, "size": )" + size + R"(, "surfaces": [)" + surface + "]}";
}
// Positions are whole thousandths of a metre measured from the middle of the box: with a size of
// [0.2, 0.2, 0.002] the limits are 100, 100 and 1, and these corners sit right on them. The
// normals have lengths 7, 1 and 1000 so that scaling to unit length shows.
const std::string kTriangle =
    R"({"color": [1, 0.5, 0, 1], "material": "wood", "positions": [-100, -100, 0, 100, -100, 0, 0, 100, 1],
        "normals": [0, 0, -7, 0, 0, -1, 0, 0, -1000], "triangles": [0, 2, 1]})";

TEST(ModelFile, AGoodFileGivesMetresAndUnitNormals) {
  const ModelFile m = parseModelText(modelText(kTriangle), "t.json");
  ASSERT_EQ(m.surfaces.size(), 1u);
  const ModelSurface& s = m.surfaces[0];
  EXPECT_EQ(m.size, Vec3(0.2f, 0.2f, 0.002f));
  EXPECT_EQ(s.material, Material::Wood);
  EXPECT_EQ(s.color, (Color{1, 0.5f, 0, 1}));
  ASSERT_EQ(s.positions.size(), 3u);
  // The second corner's x of 100 becomes 100 / 1000 = 0.1 m; the third corner's z of 1 becomes
  // 0.001 m.
  EXPECT_NEAR(s.positions[1].x, 0.1f, 1e-6f);
  EXPECT_NEAR(s.positions[2].z, 0.001f, 1e-6f);
  for (const Vec3& n : s.normals) EXPECT_NEAR(n.z, -1.0f, 1e-6f);
  EXPECT_EQ(s.triangles, (std::vector<std::uint32_t>{0, 2, 1}));
}

TEST(ModelFile, FaultsAreNamed) {
  // Edits a copy of kTriangle at the first match of `from`. The text must occur there: otherwise
  // find() gives npos and replace() throws std::out_of_range while the table is being built.
  auto with = [](const std::string& from, const std::string& to) {
    std::string s = kTriangle;
    s.replace(s.find(from), from.size(), to);
    return modelText(s);
  };
  struct Case {
    std::string text;
    const char* mentions;
  };
  // Most rows change one thing in a good file, so the message can be tied to that change. In "100,
  // -100, 0," the first match lies inside the first corner, whose y becomes -100.5. Index 3 is one
  // past the last of three corners, and dropping "0, 0, -7," leaves six numbers, hence two
  // normals.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"model": 2, "size": [1, 1, 1], "surfaces": []})", "version 1"},
      {modelText(""), "'surfaces' must be a non-empty array"},
      {modelText(kTriangle, "[0.2, 0.2]"), "'size' must be 3 numbers"},
      {with(R"("material": "wood")", R"("material": "cheese")"), "cheese"},
      {with(R"("triangles": [0, 2, 1])", R"("triangles": [0, 2, 3])"), "triangles"},
      {with(R"("triangles": [0, 2, 1])", R"("triangles": [0, 2])"), "triangles"},
      {with("100, -100, 0,", "100, -100.5, 0,"), "whole number"},
      {with("0, 100, 1]", "0, 100, 900]"), "outside 'size'"},
      {with("0, 0, -7,", "0, 0, 0,"), "zero length"},
      {with("0, 0, -7,", ""), "3 positions but 2 normals"},
      {with(R"("color")", R"("colour")"), "unknown key 'colour'"},
  };
  for (const Case& c : cases) {
    try {
      parseModelText(c.text, "broken.json");
      // ADD_FAILURE does not stop the test, so the remaining rows still run after one is wrongly
      // accepted.
      ADD_FAILURE() << "read without fault: " << c.text;
    } catch (const ModelError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("broken.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what << "\n  wanted: " << c.mentions;
    }
  }
}

// A scene's mesh names a model file relative to the scene's folder, stretched to its `size`; the
// same file twice is read once; a path leaving the folder, or a broken model, stops the scene.
TEST(ModelFile, ScenesNameModelsBelowTheirFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("dh-models-" + std::to_string(::getpid()));
  fs::create_directories(dir / "models");
  // The unnamed stream is closed at the end of the statement, so the file is complete before a
  // scene reads it.
  std::ofstream(dir / "models" / "plate.json") << modelText(kTriangle);
  std::ofstream(dir / "models" / "broken.json") << modelText("");
  // Each call overwrites the same scene.json, which fixes the folder that model paths are resolved
  // against.
  auto load = [&](const std::string& objects) {
    const fs::path scene = dir / "scene.json";
    std::ofstream(scene) << R"({"name": "t", "objects": [)" << objects << "]}";
    return parseScene(scene.string(), {}, nullptr);
  };
  const LoadedScene scene = load(R"({"name": "A", "mesh": {"model": "models/plate.json"}},
                                    {"name": "B", "mesh": {"model": "models/plate.json", "size": [0.4, 0.2, 0.1]}})");
  const MeshDesc& a = *scene.objects[0]->mesh;
  const MeshDesc& b = *scene.objects[1]->mesh;
  // Checked before the comparison, because two empty models would also compare equal.
  ASSERT_TRUE(a.model);
  EXPECT_EQ(a.model, b.model);
  // A gives no size and takes the one in the model file; B's own size replaces it without needing
  // a second copy of the model.
  EXPECT_EQ(a.size, Vec3(0.2f, 0.2f, 0.002f));
  EXPECT_EQ(b.size, Vec3(0.4f, 0.2f, 0.1f));

  const std::pair<const char*, const char*> faults[] = {
      {R"({"name": "C", "mesh": {"model": "../plate.json"}})", "below the scene's folder"},
      {R"({"name": "C", "mesh": {"model": "/etc/passwd"}})", "below the scene's folder"},
      {R"({"name": "C", "mesh": {"model": "models/none.json"}})", "cannot open"},
      {R"({"name": "C", "mesh": {"model": "models/broken.json"}})", "'surfaces'"},
      {R"({"name": "C", "mesh": {"model": "models/plate.json", "size": [1, 0, 1]}})", "above 0"},
      {R"({"name": "C", "mesh": {"model": "models/plate.json", "color": [1, 1, 1, 1]}})", "'color'"},
  };
  for (const auto& [objects, mentions] : faults) {
    try {
      load(objects);
      ADD_FAILURE() << "loaded: " << objects;
    } catch (const SceneError& e) {
      const std::string what = e.what();
      // The message must name the object as well as the fault, including when the fault lies
      // inside the model file.
      EXPECT_NE(what.find("'C'"), std::string::npos) << what;
      EXPECT_NE(what.find(mentions), std::string::npos) << what << "\n  wanted: " << mentions;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dh::test
