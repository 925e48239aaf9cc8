// Authoring errors stop loading with one message naming the file, the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProbeScripts.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/UiKeys.h"
#include "tests/support/SceneFile.h"

namespace dh::test {
namespace {

// Loads the given objects through a new Runtime and returns the error message, or an empty string
// when loading worked. The text is placed between the array's brackets, so it may hold several
// objects separated by commas.
std::string loadError(const std::string& objectsJson) {
  const auto file = sceneFileNamed("dh-scene");
  Runtime rt(probeTypes(), {.scenePath = file.string()});
  return loadErrorOf(file, R"({"name": "t", "objects": [)" + objectsJson + "]}", [&] { rt.load(); });
}

TEST(SceneLoading, AuthoringErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* objects;
    std::vector<const char*> mentions;
  };
  // Each row lists pieces the message must contain, not its full wording. "Wood" fails because
  // material names are matched by exact case. A reference to "T" fails because two objects have
  // that name, and in the items list "[1]" points at the entry that names no object, the first
  // being valid.
  const Case cases[] = {
      {R"({"name": "Box", "colour": [1, 1, 1]})", {"dh-scene", "'Box'", "colour"}},
      {R"({"name": "Box", "mesh": {"shape": "teapot"}})", {"'Box'", "teapot"}},
      {R"({"name": "Box", "mesh": {"material": "Wood"}})", {"'Box'", "unknown material 'Wood'"}},
      {R"({"name": "Box", "mesh": {"material": 3}})", {"'Box'", "'material' must be a string"}},
      {R"({"name": "Box", "position": [1, 2]})", {"'Box'", "position"}},
      {R"({"name": "P", "scripts": [{"type": "Nope"}]})", {"'P'", "Nope"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"nope": 1}}]})", {"'P'", "nope"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"updates": "many"}}]})", {"'P'", "updates"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"other": "Ghost"}}]})", {"'P'", "other", "Ghost"}},
      {R"({"name": "T"}, {"name": "T"}, {"name": "P", "scripts": [{"type": "Probe", "fields": {"other": "T"}}]})",
       {"'P'", "other", "2 objects"}},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"items": ["P", "Ghost"]}}]})",
       {"items", "[1]", "Ghost"}},
      {R"({"name": "Box", "body": {"mass": 1}})", {"'Box'", "collider"}},
      {R"({"name": "A", "animator": {"states": [{"name": "S"}], "transitions": [{"to": "S", "when": {"x": true}}]}})",
       {"'A'", "undeclared flag"}},
      {R"({"name": 7})", {"name"}},
      {R"({"name": "Arm", "mesh": {"parts": []}})", {"'Arm'", "parts"}},
      {R"({"name": "Arm", "mesh": {"shape": "box", "parts": [{"shape": "box"}]}})", {"'Arm'", "'shape'"}},
      {R"({"name": "Arm", "mesh": {"parts": [{"shape": "box", "material": "cheese"}]}})", {"'Arm'", "cheese"}},
      {R"({"name": "Arm", "mesh": {"parts": [{"offset": [0, 1, 0]}]}})", {"'Arm'", "offset"}},
  };
  for (const Case& c : cases) {
    const std::string err = loadError(c.objects);
    // Checked separately so that a scene that loads by mistake is reported with its text, before
    // the missing pieces are listed.
    EXPECT_FALSE(err.empty()) << c.objects;
    for (const char* m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err << "\n  wanted: " << m;
  }
}

TEST(SceneLoading, NumbersTheEngineCannotCarryAreErrors) {
  struct Case {
    const char* objects;
    const char* mentions;
  };
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it has to be
  // caught when the number is narrowed. The scale of -3e38 would still fit a float, which means
  // scale is held to a tighter limit. Likewise 99999999999 is beyond a 32-bit int, whose largest
  // value is 2147483647. Other rows hold numbers that can be stored but make no sense, such as a
  // radius of 0 or a far plane nearer than the near one.
  const Case cases[] = {
      {R"({"name": "Far", "position": [1e39, 0, 0]})", "'position' is out of range"},
      {R"({"name": "Far", "position": [1e400, 0, 0]})", "1e400"},  // beyond a double: the JSON reader's own error
      {R"({"name": "Big", "scale": [1, -3e38, 1]})", "'scale' is out of range"},
      {R"({"name": "Heavy", "collider": {}, "body": {"mass": 1e39}})", "'mass' is out of range"},
      {R"({"name": "Neg", "collider": {}, "body": {"mass": -1}})", "'mass' must not be negative"},
      {R"({"name": "Tall", "mover": {"height": 1e39}})", "'height' is out of range"},
      {R"({"name": "Flat", "mover": {"radius": 0}})", "'radius' and 'height' must be above 0"},
      {R"({"name": "Blind", "camera": {"fov": 0, "near": 0, "far": 0}})", "'fov' must lie between 0 and 180"},
      {R"({"name": "Blind", "camera": {"near": 5, "far": 1}})", "'far' beyond it"},
      {R"({"name": "Sun", "light": {"intensity": 1e39}})", "'intensity' is out of range"},
      {R"({"name": "Dark", "light": {"range": 0}})", "'range' must be above 0"},
      {R"({"name": "Door", "collider": {}, "body": {}, "hinge": {"min": 10, "max": -10}})", "'min' must not exceed"},
      {R"({"name": "Hum", "sound": {"clip": "x", "pitch": 0}})", "'pitch' must be above 0"},
      {R"({"name": "P", "scripts": [{"type": "Probe", "order": 1e30}]})", "'order' is out of range"},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"updates": 99999999999}}]})", "updates"},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"sum": 1e39}}]})", "sum"},
      {R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"spot": [0, 1e39, 0]}}]})", "spot"},
      {R"({"name": "A", "animator": {"states": [{"name": "S", "length": -1}]}})", "'length' must not be negative"},
  };
  for (const Case& c : cases) {
    const std::string err = loadError(c.objects);
    EXPECT_NE(err.find(c.mentions), std::string::npos) << c.objects << "\n  gave: " << err;
  }
}

TEST(SceneLoading, ValuesOfTheWrongShapeAreSceneErrors) {
  // Each of these once escaped the loader as a JSON library exception.
  const char* cases[] = {
      R"({"name": "A", "animator": {"states": [{"name": "S"}], "transitions": [{"to": "S", "when": 3}]}})",
      R"({"name": "A", "animator": {"states": [{"name": "S", "tracks": 1}]}})",
      R"({"name": "A", "animator": {"transitions": "all"}})",
  };
  // The message must still name the object, although the wrong value sits deep inside its
  // animator.
  for (const char* c : cases) {
    const std::string err = loadError(c);
    EXPECT_NE(err.find("object 'A'"), std::string::npos) << c << "\n  gave: " << err;
  }
}

TEST(SceneLoading, DeepNestingIsAnErrorNotACrash) {
  // Builds `depth` objects, each inside the one before: depth - 1 opening wrappers, the innermost
  // object, then as many closings. A depth of 2 gives one N with one child N.
  const auto nested = [](int depth) {
    std::string objects;
    for (int i = 1; i < depth; ++i) objects += R"({"name": "N", "children": [)";
    objects += R"({"name": "N"})";
    for (int i = 1; i < depth; ++i) objects += "]}";
    return objects;
  };
  // 64 levels is the deepest scene accepted and 65 the first refused, which pins the limit from
  // both sides. The depth of 20000 checks that the limit stops the descent early, before recursion
  // could use up the stack.
  EXPECT_EQ(loadError(nested(64)), "");
  EXPECT_NE(loadError(nested(65)).find("nest deeper than 64"), std::string::npos);
  EXPECT_NE(loadError(nested(20000)).find("nest deeper than 64"), std::string::npos);
}

TEST(SceneLoading, AMalformedFileIsReportedAsSuch) {
  const auto file = std::filesystem::temp_directory_path() / "dh-broken.json";
  // The text breaks off inside the array. The unnamed stream closes at the end of the statement,
  // so the file is on disk before load() reads it.
  std::ofstream(file) << "{ \"objects\": [ ";
  Runtime rt(probeTypes(), {.scenePath = file.string()});
  EXPECT_THROW(rt.load(), SceneError);
  std::filesystem::remove(file);
  // Building a Runtime on a path that does not exist must succeed, as it happens outside
  // EXPECT_THROW; the error belongs to load(), and has the same type as for broken JSON.
  Runtime none(probeTypes(), {.scenePath = "/nonexistent/scene.json"});
  EXPECT_THROW(none.load(), SceneError);
}

// A mesh of parts keeps each part's shape, place and look; equal lists (every figure of a kind) share one.
TEST(SceneLoading, MeshPartsAreReadAndEqualListsShared) {
  // A and B spell out the same two parts, while C has a single capsule that differs from theirs in
  // height, 0.6 against 0.5.
  const char* text = R"({"name": "t", "objects": [
      {"name": "A", "mesh": {"parts": [{"shape": "capsule", "size": [0.1, 0.5, 0.1], "position": [0, -0.25, 0]},
                                      {"shape": "cone", "rotation": [0, 0, 180], "color": [1, 0, 0, 1],
                                       "emissive": [0.5, 0, 0], "material": "flat"}]}},
      {"name": "B", "mesh": {"parts": [{"shape": "capsule", "size": [0.1, 0.5, 0.1], "position": [0, -0.25, 0]},
                                      {"shape": "cone", "rotation": [0, 0, 180], "color": [1, 0, 0, 1],
                                       "emissive": [0.5, 0, 0], "material": "flat"}]}},
      {"name": "C", "mesh": {"parts": [{"shape": "capsule", "size": [0.1, 0.6, 0.1]}]}}]})";
  const LoadedScene scene = parseSceneText(text, "parts.json", {}, nullptr);
  ASSERT_EQ(scene.objects.size(), 3u);
  const auto& a = scene.objects[0]->mesh->parts;
  ASSERT_TRUE(a);
  ASSERT_EQ(a->size(), 2u);
  EXPECT_EQ((*a)[0].shape, Shape::Capsule);
  EXPECT_EQ((*a)[0].position, Vec3(0, -0.25f, 0));
  // The first part names no material and gets plaster, the same default as a whole mesh.
  EXPECT_EQ((*a)[0].material, Material::Plaster);
  EXPECT_EQ((*a)[1].shape, Shape::Cone);
  EXPECT_EQ((*a)[1].rotation, Vec3(0, 0, 180));
  EXPECT_EQ((*a)[1].emissive, Vec3(0.5f, 0, 0));
  EXPECT_EQ((*a)[1].material, Material::Flat);
  // `parts` is a pointer, so this compares addresses: B must hold the very list A holds, not an
  // equal copy. C's list must be another one.
  EXPECT_EQ(scene.objects[1]->mesh->parts, a);
  EXPECT_NE(scene.objects[2]->mesh->parts, a);
  EXPECT_EQ(scene.objects[2]->mesh->parts->front().size, Vec3(0.1f, 0.6f, 0.1f));
}

// The shape and material a scene file names are read once, at load, into the mesh's own shape and the
// material table's row; a mesh that names neither is a box of plaster.
TEST(SceneLoading, MeshesGetTheShapeAndMaterialTheirNamesSay) {
  const std::pair<const char*, Shape> shapes[] = {{"box", Shape::Box},       {"cylinder", Shape::Cylinder},
                                                  {"sphere", Shape::Sphere}, {"capsule", Shape::Capsule},
                                                  {"cone", Shape::Cone},     {"plane", Shape::Plane}};
  // Taking the longer of the two tables and wrapping the index in the other uses every shape and
  // every material at least once. With six shapes, object M6 is a box again, since 6 % 6 = 0,
  // while the material index wraps at its own table's size.
  const std::size_t count = std::max(std::size(shapes), kMaterials.size());
  std::string objects = R"({"name": "Plain", "mesh": {}})";
  for (std::size_t i = 0; i < count; ++i)
    objects += R"(, {"name": "M)" + std::to_string(i) + R"(", "mesh": {"shape": ")" +
               shapes[i % std::size(shapes)].first + R"(", "material": ")" +
               std::string(kMaterials[i % kMaterials.size()].name) + R"("}})";
  const LoadedScene scene =
      parseSceneText(R"({"name": "t", "objects": [)" + objects + "]}", "meshes.json", probeTypes(), nullptr);
  // Objects are looked up by name through the scene's index, and the pointer is checked before
  // use, so a missing object ends the test instead of crashing it.
  const Object* plain = scene.index.find("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->mesh->shape, Shape::Box);
  EXPECT_EQ(plain->mesh->material, Material::Plaster);
  for (std::size_t i = 0; i < count; ++i) {
    const Object* m = scene.index.find("M" + std::to_string(i));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mesh->shape, shapes[i % std::size(shapes)].second) << shapes[i % std::size(shapes)].first;
    EXPECT_EQ(m->mesh->material, kMaterials[i % kMaterials.size()].id) << kMaterials[i % kMaterials.size()].name;
  }
}

TEST(SceneLoading, FieldNamesAcceptBothSpellingsOfTheTurkishI) {
  EXPECT_EQ(loadError(R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"Isim": 3}}]})"), "");
  EXPECT_EQ(loadError(R"({"name": "P", "scripts": [{"type": "Probe", "fields": {"İsim": 3}}]})"), "");
}

// The UI keys pass to the UI as they are, and only they: the loader reads none of them itself.
TEST(SceneLoading, HandsTheUiKeysOverUntouched) {
  nlohmann::json ui = nlohmann::json::object();
  // Every UI key gets a made-up value carrying the key's own name, so a value that is lost,
  // changed or swapped with another shows up in the comparison below.
  for (const char* key : kUiKeys) ui[key] = {{"any", key}};
  nlohmann::json panel = ui;
  // Name and position are the loader's own keys. They are added to a copy, so `ui` remains exactly
  // what should be handed over.
  panel["name"] = "Panel";
  panel["position"] = {1, 2, 3};
  // The objects become a JSON array and not an object, because the panel is not a pair of name and
  // value.
  const nlohmann::json scene = {{"name", "t"}, {"objects", {panel, {{"name", "Box"}}}}};
  const LoadedScene loaded = parseSceneText(scene.dump(), "ui.json", probeTypes(), nullptr);
  // `extra` runs parallel to the objects, with one entry for each; Box has a null entry, so the
  // positions in both lists still match.
  ASSERT_EQ(loaded.extra.size(), 2u);
  EXPECT_EQ(loaded.extra[0], ui);
  EXPECT_TRUE(loaded.extra[1].is_null()) << "an object with no UI key is no UI object";
  // Taking out the UI keys must not cost the panel its ordinary ones.
  EXPECT_EQ(loaded.objects[0]->localPosition(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace dh::test
