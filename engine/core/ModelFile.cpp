/*
 * Turns the JSON text of a model into surfaces measured in metres, or stops with a ModelError.
 * parseModelText() checks the root object and reads its size first, because the positions of each
 * surface are then held against that size. A small Reader carries the file's name into the error
 * messages. Its number helpers check type, count and range, so surface() can index their results
 * without testing again. readModelFile() only puts the disk read in front.
 */
#include "engine/core/ModelFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/SceneNumber.h"
#include "engine/render/Materials.h"
#include "engine/sys/Sys.h"

namespace dh {
namespace {

using nlohmann::json;

// Far beyond any piece of furniture; a limit keeps a broken file from asking for gigabytes.
constexpr std::size_t kMostVertices = 1u << 20;
constexpr float kMillimetre = 0.001f;

struct Reader {
  std::string file;
  [[noreturn]] void fail(const std::string& what) const { throw ModelError(file + ": " + what); }

  const json& at(const json& j, const char* key, const std::string& where) const {
    const auto it = j.find(key);
    if (it == j.end()) fail(where + " needs '" + key + "'");
    return *it;
  }
  // Runs before at() on the same object: it proves that j is an object, and it reports a misspelt
  // key as unknown rather than as a missing one.
  void onlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where) const {
    if (!j.is_object()) fail(where + " must be an object");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* a : allowed) known = known || key == a;
      if (!known) fail("unknown key '" + key + "' in " + where);
    }
  }
  // An array of whole numbers, `per` at a time, each within [lo, hi].
  std::vector<int> whole(const json& j, const std::string& what, std::size_t per, int lo, int hi) const {
    // Emptiness needs its own test, since 0 % per is 0 and would pass as whole groups.
    if (!j.is_array() || j.empty() || j.size() % per != 0)
      fail("'" + what + "' must be a non-empty array of " + std::to_string(per) + "s of whole numbers");
    // Counted in groups and before anything is reserved: with per = 3, up to 1048576 entries or
    // 3145728 numbers get through.
    if (j.size() / per > kMostVertices)
      fail("'" + what + "' has more than " + std::to_string(kMostVertices) + " entries");
    std::vector<int> out;
    out.reserve(j.size());
    for (const json& v : j) {
      const auto i = sceneInt(v);
      if (!i || *i < lo || *i > hi)
        fail("'" + what + "' holds " + v.dump() + ", not a whole number in " + std::to_string(lo) + ".." +
             std::to_string(hi));
      out.push_back(*i);
    }
    return out;
  }
  std::vector<float> numbers(const json& j, const std::string& what, std::size_t n, float lo, float hi) const {
    if (!j.is_array() || j.size() != n) fail("'" + what + "' must be " + std::to_string(n) + " numbers");
    std::vector<float> out;
    for (const json& v : j) {
      const auto f = sceneFloat(v);
      // An empty result, for a value that does not read as a number, is tested before it is
      // dereferenced. Both bounds are allowed values.
      if (!f || *f < lo || *f > hi)
        fail("'" + what + "' must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
      out.push_back(*f);
    }
    return out;
  }

  ModelSurface surface(const json& j, const std::string& where, Vec3 size) const {
    onlyKeys(j, {"color", "material", "positions", "normals", "triangles"}, where);
    ModelSurface s;
    const std::vector<float> c = numbers(at(j, "color", where), where + " color", 4, 0, 1);
    s.color = {c[0], c[1], c[2], c[3]};
    const json& material = at(j, "material", where);
    const std::optional<Material> named =
        material.is_string() ? materialNamed(material.get<std::string>()) : std::nullopt;
    if (!named) fail(where + " has no material of the game's: " + material.dump());
    s.material = *named;
    // Half the extent, in millimetres, and one more for rounding.
    const Vec3 reach = size * 500.0f + 1.0f;
    constexpr int kFarthest = 100000;  // 100 m, as far as 'size' may reach
    const std::vector<int> p = whole(at(j, "positions", where), where + " positions", 3, -kFarthest, kFarthest);
    const std::vector<int> n = whole(at(j, "normals", where), where + " normals", 3, -1000, 1000);
    // Equal lengths let the loop below use one index for both arrays; whole() has already made
    // each a multiple of three.
    if (n.size() != p.size())
      fail(where + " has " + std::to_string(p.size() / 3) + " positions but " + std::to_string(n.size() / 3) +
           " normals");
    for (std::size_t i = 0; i < p.size(); i += 3) {
      const Vec3 at(static_cast<float>(p[i]), static_cast<float>(p[i + 1]), static_cast<float>(p[i + 2]));
      // With a size of 2 m on an axis, reach is 2 * 500 + 1 = 1001, so a coordinate of 1001 or
      // -1001 passes and 1002 fails. The test is done in millimetres, before scaling.
      if (glm::any(glm::greaterThan(glm::abs(at), reach))) fail(where + " has a position outside 'size'");
      s.positions.push_back(at * kMillimetre);
      const Vec3 normal(static_cast<float>(n[i]), static_cast<float>(n[i + 1]), static_cast<float>(n[i + 2]));
      // Refused before normalize(), which would divide by the zero length.
      if (normal == Vec3(0)) fail(where + " has a normal of zero length");
      s.normals.push_back(glm::normalize(normal));
    }
    // Triangles can be checked only once the positions are in: 12 position numbers make 4
    // vertices, so indices run from 0 to 3. Positions are never empty here, so last is at least 0.
    const int last = static_cast<int>(s.positions.size()) - 1;
    for (const int t : whole(at(j, "triangles", where), where + " triangles", 3, 0, last))
      s.triangles.push_back(static_cast<std::uint32_t>(t));
    return s;
  }
};

}  // namespace

ModelFile parseModelText(std::string_view text, const std::string& path) {
  const Reader r{path};
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // fail() does not return, so the code below always has a parsed root.
    r.fail(std::string("not valid JSON: ") + e.what());
  }
  r.onlyKeys(root, {"model", "size", "surfaces"}, "the model");
  if (r.at(root, "model", "the model") != 1) r.fail("not a model file of version 1");
  ModelFile m;
  const std::vector<float> size = r.numbers(r.at(root, "size", "the model"), "size", 3, 0, 100);
  m.size = {size[0], size[1], size[2]};
  const json& surfaces = r.at(root, "surfaces", "the model");
  if (!surfaces.is_array() || surfaces.empty()) r.fail("'surfaces' must be a non-empty array");
  for (std::size_t i = 0; i < surfaces.size(); ++i)
    m.surfaces.push_back(r.surface(surfaces[i], "surface " + std::to_string(i), m.size));
  return m;
}

ModelFile readModelFile(const std::string& path) {
  std::string text, error;
  // A missing file and an unreadable one end in the same error.
  if (sys::readFile(path, text, error) != sys::ReadState::read) throw ModelError(path + ": cannot open the model file");
  return parseModelText(text, path);
}

}  // namespace dh
