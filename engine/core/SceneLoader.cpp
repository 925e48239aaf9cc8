/*
 * Scene JSON becomes a tree of objects with component descriptions, and later the scripts that sit
 * on them. parseSceneText checks the root and hands its objects to Builder, which walks them depth
 * first, filling LoadedScene and its index and setting the animators aside until the whole tree
 * exists. The small readers above Builder turn one JSON value into one typed description, and a
 * Context travels with them so that a failure names the file and the object. Script fields and UI
 * keys are moved out of the document unread. createScripts must run afterwards on the same
 * LoadedScene, because it looks up object references in the index filled here.
 */
#include "engine/core/SceneLoader.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <span>
#include <sstream>

#include "engine/core/Animation.h"
#include "engine/core/SceneNumber.h"
#include "engine/core/ScriptHost.h"
#include "engine/core/UiKeys.h"
#include "engine/render/Materials.h"
#include "engine/sys/Sys.h"

namespace dh {
using nlohmann::json;

// ---- object index -------------------------------------------------------------------------------

void ObjectIndex::add(Object* o) {
  // The name and path are copied as they are now, so an object must already hang below its parent
  // when it is added, and a later rename or move would not reach the index.
  all_.push_back(o);
  byName_.emplace(o->name(), o);
  byPath_.emplace(o->path(), o);  // find() reports equal paths as ambiguous
}

// Drops only the pointers; the objects belong to LoadedScene::objects.
void ObjectIndex::clear() {
  all_.clear();
  byName_.clear();
  byPath_.clear();
}

// A match on the full path wins over any match on a name. A path shared by several objects fails
// at once and does not fall back to names.
Object* ObjectIndex::find(const std::string& path, std::string* why) const {
  if (const auto [first, last] = byPath_.equal_range(path); first != last) {
    const auto same = std::distance(first, last);
    if (same == 1) return first->second;
    if (why) *why = "the path '" + path + "' names " + std::to_string(same) + " objects";
    return nullptr;
  }
  // Reached only when no path matched. A bare name must belong to exactly one object; with two
  // objects named "Lamp" the result is nullptr and the reason gives the count 2.
  const auto [lo, hi] = byName_.equal_range(path);
  const auto n = std::distance(lo, hi);
  if (n == 1) return lo->second;
  if (why)
    *why =
        n == 0 ? "no object '" + path + "'" : "the name '" + path + "' is shared by " + std::to_string(n) + " objects";
  return nullptr;
}

// Walks down one child name per part and gives nullptr as soon as a part has no match, or when
// base is null. Unlike find(), it reports no ambiguity: among children of equal name the first one
// is taken.
Object* ObjectIndex::findBelow(Object* base, const std::string& relative) {
  Object* o = base;
  std::stringstream parts(relative);
  std::string part;
  while (o && std::getline(parts, part, '/')) {
    // Empty parts are skipped, so "A//B" and "/A/B" both mean "A/B".
    if (part.empty()) continue;
    Object* next = nullptr;
    for (Object* c : o->children())
      if (c->name() == part) {
        next = c;
        break;
      }
    o = next;
  }
  return o;
}

// The first object added wins when several carry the tag. The loader adds a parent before its
// children, so that is the first in scene order; nullptr when there is none.
Object* ObjectIndex::findByTag(const std::string& tag) const {
  for (Object* o : all_)
    if (o->tag() == tag) return o;
  return nullptr;
}

// ---- parsing ------------------------------------------------------------------------------------
namespace {

// Where reading stands, for messages. Readers take it by const reference and leave through fail(),
// which always throws, so code after a failed check can rely on the check having held.
struct Context {
  std::string file;
  std::string object;  // path of the object being read
  [[noreturn]] void fail(const std::string& what) const {
    throw SceneError(file + ": object '" + object + "': " + what);
  }
};

// `alsoAllowed`: keys read elsewhere (the UI's).
void checkKeys(const Context& cx, const json& j, std::initializer_list<const char*> allowed, const std::string& where,
               std::span<const char* const> alsoAllowed = {}) {
  // Tested first because items() would also walk an array, whose indices would then be reported as
  // unknown keys.
  if (!j.is_object()) cx.fail(where + " must be an object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    for (const char* a : alsoAllowed) known = known || key == a;
    if (!known) cx.fail("unknown key '" + key + "' in " + where);
  }
}

// Rejects a number sceneFloat gives no value for, so an oversized number becomes an authoring
// error and not a bad float.
float num(const Context& cx, const json& j, const std::string& key) {
  if (!j.is_number()) cx.fail("'" + key + "' must be a number");
  const auto v = sceneFloat(j);
  if (!v)
    cx.fail("'" + key + "' is out of range (at most " + std::to_string(int(kLargestSceneNumber)) + " either way)");
  return *v;
}

// A value the engine cannot work with (a camera that sees nothing, a body that cannot move).
void require(const Context& cx, bool ok, const std::string& what) {
  if (!ok) cx.fail(what);
}

// 0 and 1 are refused; nothing is converted to a boolean.
bool flag(const Context& cx, const json& j, const std::string& key) {
  if (!j.is_boolean()) cx.fail("'" + key + "' must be true or false");
  return j.get<bool>();
}

std::string str(const Context& cx, const json& j, const std::string& key) {
  if (!j.is_string()) cx.fail("'" + key + "' must be a string");
  return j.get<std::string>();
}

// Fills the first n components and leaves the rest 0. The result has four components, so n must
// not exceed 4.
glm::vec4 vecN(const Context& cx, const json& j, const std::string& key, std::size_t n) {
  if (!j.is_array() || j.size() != n) cx.fail("'" + key + "' must be an array of " + std::to_string(n) + " numbers");
  glm::vec4 v(0);
  for (std::size_t i = 0; i < n; ++i) v[static_cast<int>(i)] = num(cx, j[i], key);
  return v;
}
Vec3 vec3(const Context& cx, const json& j, const std::string& key) { return Vec3(vecN(cx, j, key, 3)); }
Color color(const Context& cx, const json& j, const std::string& key) {
  const glm::vec4 v = vecN(cx, j, key, 4);
  return {v.x, v.y, v.z, v.w};
}

Shape readShape(const Context& cx, const json& j, const char* key) {
  const std::string name = str(cx, j, key);
  const std::optional<Shape> s = shapeNamed(name);
  if (!s) cx.fail("unknown shape '" + name + "'");
  return *s;
}

Material readMaterial(const Context& cx, const json& j, const char* key) {
  const std::string name = str(cx, j, key);
  const std::optional<Material> m = materialNamed(name);
  if (!m) cx.fail("unknown material '" + name + "'");
  return *m;
}

FloorBands floorBands(const Context& cx, const json& j) {
  checkKeys(cx, j, {"base", "step"}, "'floors'");
  if (!j.contains("base") || !j.contains("step")) cx.fail("'floors' needs its 'base' and 'step'");
  const FloorBands f{num(cx, j.at("base"), "floors.base"), num(cx, j.at("step"), "floors.step")};
  // Written as !(step > 0) so that a NaN step fails too, which step <= 0 would let through.
  if (!(f.step > 0) || !std::isfinite(f.step) || !std::isfinite(f.base))
    cx.fail("'floors' needs a finite 'base' and a 'step' above 0");
  return f;
}

// Reads one optional key, choosing the reader from the type of the fallback. Only an absent key
// gives the fallback: a key present with null goes to the reader and fails its type check.
template <class T>
T value(const Context& cx, const json& j, const char* key, T fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  // The type must match exactly, so a literal fallback has to be written in the right type, such
  // as 0.0f and not 0. A member of a new type needs its own branch here before it can appear in a
  // Key table.
  if constexpr (std::is_same_v<T, float>) return num(cx, *it, key);
  else if constexpr (std::is_same_v<T, bool>) return flag(cx, *it, key);
  else if constexpr (std::is_same_v<T, std::string>) return str(cx, *it, key);
  else if constexpr (std::is_same_v<T, Vec3>) return vec3(cx, *it, key);
  else if constexpr (std::is_same_v<T, Color>) return color(cx, *it, key);
  else if constexpr (std::is_same_v<T, Shape>) return readShape(cx, *it, key);
  else if constexpr (std::is_same_v<T, Material>) return readMaterial(cx, *it, key);
}

// One key of a component and the member it fills.
template <class D, class M>
struct Key {
  const char* name;
  // Pointer to the member, so readKeys can both read its default and store the result through one
  // table entry.
  M D::*member;
};
template <class D, class M>
Key(const char*, M D::*) -> Key<D, M>;  // clang does not yet deduce aggregates

// A component read as a table of keys: it allows exactly these, and a key left out keeps the member's default.
template <class D, class... M>
D readKeys(const Context& cx, const json& j, const char* what, Key<D, M>... keys) {
  // The allowed names come from the same table that fills the members, so a key cannot be accepted
  // and then left unread.
  checkKeys(cx, j, {keys.name...}, what);
  // The fold below passes each member's current value as its own fallback, which is how an absent
  // key keeps the default. It runs in table order, so the first bad value in that order is the one
  // reported.
  D d;
  ((d.*keys.member = value(cx, j, keys.name, d.*keys.member)), ...);
  return d;
}

// The lists of parts read so far, by their text: equal lists share one.
using SharedParts = std::map<std::string, std::shared_ptr<const MeshParts>>;

// Gives meshes with equal part lists one immutable MeshParts, so the shared list must not be
// changed through any one mesh.
std::shared_ptr<const MeshParts> parseParts(const Context& cx, const json& j, SharedParts& shared) {
  if (!j.is_array() || j.empty()) cx.fail("mesh 'parts' must be a non-empty array");
  // The key is the re-serialised JSON, so spacing and the order of keys in the file make no
  // difference, while 1 and 1.0 count as different text. operator[] makes an empty entry on first
  // sight, and the reference stays valid because std::map does not move its nodes.
  std::shared_ptr<const MeshParts>& known = shared[j.dump()];
  if (known) return known;
  MeshParts parts;
  for (const json& pj : j) {
    using D = MeshPart;
    parts.push_back(readKeys(cx, pj, "a mesh part", Key{"shape", &D::shape}, Key{"size", &D::size},
                             Key{"position", &D::position}, Key{"rotation", &D::rotation}, Key{"color", &D::color},
                             Key{"emissive", &D::emissive}, Key{"material", &D::material}));
  }
  known = std::make_shared<const MeshParts>(std::move(parts));
  return known;
}

// The model files read so far, by path: every mesh of one file shares one.
using SharedModels = std::map<std::string, std::shared_ptr<const ModelFile>>;

// A model file named relative to the scene's folder, and never outside it.
std::shared_ptr<const ModelFile> modelAt(const Context& cx, const json& j, SharedModels& shared) {
  // Every part of the path is tested, so "a/../b" is refused even though it would end up below the
  // folder.
  const std::filesystem::path name(str(cx, j, "model"));
  bool inside = !name.empty() && name.is_relative();
  for (const auto& part : name) inside = inside && part != "..";
  if (!inside) cx.fail("mesh 'model' must name a file below the scene's folder, not '" + name.string() + "'");
  // The scene's own path supplies the folder: "scenes/house.json" with "props/bed" gives
  // "scenes/props/bed". This joined text is also the cache key, so "./props/bed" would be read as
  // a separate entry.
  const std::string path = (std::filesystem::path(cx.file).parent_path() / name).string();
  std::shared_ptr<const ModelFile>& known = shared[path];
  if (!known) {
    try {
      known = std::make_shared<const ModelFile>(readModelFile(path));
    } catch (const ModelError& e) {
      // Turned into a SceneError so that the message names the object asking for the model as well
      // as the file problem.
      cx.fail(std::string("mesh 'model': ") + e.what());
    }
  }
  return known;
}

// Three forms, chosen by which key is present: a list of parts, a model file, or a single shape.
// Parts are tested first, so a mesh with both "parts" and "model" fails with "model" as an unknown
// key. A value that is no object falls through to the last form, whose key check rejects it.
MeshDesc parseMesh(const Context& cx, const json& j, SharedParts& parts, SharedModels& models) {
  using D = MeshDesc;
  if (j.is_object() && j.contains("parts")) {
    checkKeys(cx, j, {"parts"}, "a mesh of parts");
    D m;
    m.parts = parseParts(cx, j.at("parts"), parts);
    return m;
  }
  if (j.is_object() && j.contains("model")) {
    checkKeys(cx, j, {"model", "size"}, "a mesh of a model");
    D m;
    m.model = modelAt(cx, j.at("model"), models);
    // Without a "size" the model file's own size is used. The check below covers both sources, so
    // a model file with a zero extent needs an explicit size in the scene.
    m.size = value(cx, j, "size", m.model->size);
    require(cx, glm::all(glm::greaterThan(m.size, Vec3(0))), "a model's 'size' must be above 0 along every axis");
    return m;
  }
  return readKeys(cx, j, "mesh", Key{"shape", &D::shape}, Key{"size", &D::size}, Key{"color", &D::color},
                  Key{"emissive", &D::emissive}, Key{"material", &D::material});
}

ColliderDesc parseCollider(const Context& cx, const json& j) {
  using D = ColliderDesc;
  return readKeys(cx, j, "collider", Key{"shape", &D::shape}, Key{"size", &D::size}, Key{"center", &D::center},
                  Key{"trigger", &D::trigger});
}

BodyDesc parseBody(const Context& cx, const json& j) {
  using D = BodyDesc;
  const D b = readKeys(cx, j, "body", Key{"mass", &D::mass}, Key{"gravity", &D::gravity});
  // Zero mass is accepted; only negative values fail.
  require(cx, b.mass >= 0, "body 'mass' must not be negative");
  return b;
}

HingeDesc parseHinge(const Context& cx, const json& j) {
  using D = HingeDesc;
  const D h = readKeys(cx, j, "hinge", Key{"pivot", &D::pivot}, Key{"axis", &D::axis}, Key{"min", &D::minAngle},
                       Key{"max", &D::maxAngle}, Key{"spring", &D::spring}, Key{"stiffness", &D::stiffness});
  // Equal limits pass, so a hinge may be held at a single angle.
  require(cx, h.minAngle <= h.maxAngle, "hinge 'min' must not exceed 'max'");
  require(cx, h.axis != Vec3(0), "hinge 'axis' must not be zero");
  return h;
}

MoverDesc parseMover(const Context& cx, const json& j) {
  using D = MoverDesc;
  const D m = readKeys(cx, j, "mover", Key{"radius", &D::radius}, Key{"height", &D::height}, Key{"step", &D::step},
                       Key{"slope", &D::slope});
  require(cx, m.radius > 0 && m.height > 0, "mover 'radius' and 'height' must be above 0");
  // A slope of 0 is allowed but 90 is not.
  require(cx, m.step >= 0 && m.slope >= 0 && m.slope < 90, "mover 'step' must not be negative, 'slope' lie in 0..90");
  return m;
}

CameraDesc parseCamera(const Context& cx, const json& j) {
  using D = CameraDesc;
  const D c = readKeys(cx, j, "camera", Key{"fov", &D::fov}, Key{"near", &D::nearPlane}, Key{"far", &D::farPlane},
                       Key{"main", &D::main});
  require(cx, c.fov > 0 && c.fov < 180, "camera 'fov' must lie between 0 and 180");
  // The two planes are compared after the defaults are filled in, so giving only "near" can fail
  // against the default "far".
  require(cx, c.nearPlane > 0 && c.farPlane > c.nearPlane, "camera 'near' must be above 0 and 'far' beyond it");
  return c;
}

LightDesc parseLight(const Context& cx, const json& j) {
  // Must come before the erase below, which throws a json exception on a value that is not an
  // object.
  if (!j.is_object()) cx.fail("light must be an object");
  // The type is a word the light keeps as a flag; the rest are its own members.
  json members = j;
  // Removed from the copy because readKeys refuses keys outside its table; the original keeps it
  // for the lookup further down.
  members.erase("type");
  using D = LightDesc;
  LightDesc l = readKeys(cx, members, "light", Key{"color", &D::color}, Key{"intensity", &D::intensity},
                         Key{"range", &D::range}, Key{"angle", &D::angle});
  const std::string type = value<std::string>(cx, j, "type", "point");
  if (type != "point" && type != "spot") cx.fail("light type must be point or spot");
  l.spot = type == "spot";
  // An intensity of 0 is a valid dark light, but a range of 0 is an error.
  require(cx, l.intensity >= 0 && l.range > 0, "light 'intensity' must not be negative, 'range' must be above 0");
  require(cx, l.angle > 0 && l.angle <= 180, "light 'angle' must lie in 0..180");
  return l;
}

SoundDesc parseSound(const Context& cx, const json& j) {
  using D = SoundDesc;
  D s = readKeys(cx, j, "sound", Key{"clip", &D::clip}, Key{"volume", &D::volume}, Key{"pitch", &D::pitch},
                 Key{"loop", &D::loop}, Key{"playOnEnable", &D::playOnEnable}, Key{"spatial", &D::spatial},
                 Key{"mute", &D::mute}, Key{"enabled", &D::enabled});
  // Tested on the finished description, so a clip written as an empty string is caught here.
  if (s.clip.empty()) cx.fail("a sound needs a clip");
  require(cx, s.volume >= 0 && s.pitch > 0, "sound 'volume' must not be negative, 'pitch' must be above 0");
  return s;
}

PoseDesc parsePose(const Context& cx, const json& j) {
  using D = PoseDesc;
  const D p = readKeys(cx, j, "pose", Key{"stride", &D::stride}, Key{"swing", &D::swing}, Key{"sway", &D::sway},
                       Key{"reach", &D::reach});
  if (!(p.stride > 0)) cx.fail("a pose's stride must be positive");
  return p;
}

// Deeper than any house needs; a limit keeps a runaway file from exhausting the stack.
constexpr int kDeepestNesting = 64;

// Returns a reference into j, or to one shared empty array when the key is absent, so callers can
// loop without a test. The result lives only as long as j does, and an explicit null is an error,
// not an empty list.
const json& listAt(const Context& cx, const json& j, const char* key) {
  static const json none = json::array();
  const auto it = j.find(key);
  if (it == j.end()) return none;
  if (!it->is_array()) cx.fail("'" + std::string(key) + "' must be an array");
  return *it;
}

// The state of one load. It writes straight into `out` and keeps references to the caller's types
// and scene, so it must not outlive parseSceneText.
struct Builder {
  std::string file;
  const std::vector<const ScriptType*>& types;
  ActivationListener* listener;
  LoadedScene& out;
  // The pointers reach into the document that parseSceneText holds, so those values must stay in
  // place until the animators have been read.
  std::vector<std::pair<Object*, const json*>> anims;  // read once every object exists
  std::string at = "(scene)";                          // the object being read, for errors from below
  SharedParts parts;
  SharedModels models;

  // Both names go through plainName before they are compared, and the first match in the list
  // wins. No match ends the load, so the result is never null.
  const ScriptType* type(const Context& cx, const std::string& name) const {
    for (const ScriptType* t : types)
      if (plainName(t->name) == plainName(name)) return t;
    cx.fail("unknown script type '" + name + "'");
  }

  // Takes the UI keys and the script fields out of the document, which is not read again.
  void object(json& j, Object* parent, const std::string& parentPath, int depth) {
    // The name is not known yet, so an early failure is reported as "House/?" below House, or "?"
    // at the root.
    Context cx{file, parent ? parentPath + "/?" : "?"};
    at = cx.object;
    // Roots start at depth 1, so 64 levels load and the 65th fails.
    if (depth > kDeepestNesting) cx.fail("objects nest deeper than " + std::to_string(kDeepestNesting) + " levels");
    if (!j.is_object()) cx.fail("an object must be a JSON object");
    const auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string()) cx.fail("an object needs a name");
    cx.object = (parent ? parentPath + "/" : "") + nameIt->get<std::string>();
    at = cx.object;
    static const std::initializer_list<const char*> keys = {
        "name",     "tag",  "active", "position", "rotation", "scale", "static", "children", "scripts", "mesh",
        "collider", "body", "hinge",  "mover",    "camera",   "light", "sound",  "pose",     "animator"};
    checkKeys(cx, j, keys, "the object", kUiKeys);
    auto obj =
        std::make_unique<Object>(nameIt->get<std::string>(), value<std::string>(cx, j, "tag", "Untagged"), listener);
    Object* o = obj.get();
    // The parent link has to exist before index.add below, which files the object under its path.
    if (parent) parent->addChild(o);
    o->setActiveSilently(value(cx, j, "active", true));
    o->setLocalPosition(value(cx, j, "position", Vec3(0)));
    o->setLocalRotation(eulerToQuat(value(cx, j, "rotation", Vec3(0))));
    o->setLocalScale(value(cx, j, "scale", Vec3(1)));
    o->isStatic = value(cx, j, "static", false);
    // Each j[...] here stands behind contains(), because operator[] on a non-const object would
    // insert a null for a missing key.
    if (j.contains("mesh")) o->mesh = parseMesh(cx, j["mesh"], parts, models);
    if (j.contains("collider")) o->collider = parseCollider(cx, j["collider"]);
    if (j.contains("body")) {
      // Body depends on collider and hinge on body, so these three must be read in this order
      // whatever their order in the file.
      if (!o->collider) cx.fail("a body needs a collider");
      o->bodyDesc = parseBody(cx, j["body"]);
    }
    if (j.contains("hinge")) {
      if (!o->bodyDesc) cx.fail("a hinge needs a body");
      o->hingeDesc = parseHinge(cx, j["hinge"]);
    }
    if (j.contains("mover")) o->moverDesc = parseMover(cx, j["mover"]);
    if (j.contains("camera")) o->camera = parseCamera(cx, j["camera"]);
    if (j.contains("light")) o->light = parseLight(cx, j["light"]);
    if (j.contains("sound")) o->soundDesc = parseSound(cx, j["sound"]);
    if (j.contains("pose")) o->pose = parsePose(cx, j["pose"]);
    // Deferred because tracks point at objects below this one, and those children are only read at
    // the end of this method.
    if (const auto a = j.find("animator"); a != j.end()) anims.emplace_back(o, &*a);
    // Stays null for an object without UI keys; the first assignment through operator[] turns it
    // into a JSON object.
    json extra = nullptr;
    for (const char* k : kUiKeys)
      if (const auto u = j.find(k); u != j.end()) extra[k] = std::move(*u);
    // Taken before the push, so it is the object's position in out.objects. The extra list grows
    // in the same step, which keeps objects[i] and extra[i] about the same object.
    o->sceneIndex = static_cast<int>(out.objects.size());
    out.objects.push_back(std::move(obj));
    out.extra.push_back(std::move(extra));
    out.index.add(o);

    if (const auto s = j.find("scripts"); s != j.end()) {
      if (!s->is_array()) cx.fail("'scripts' must be an array");
      for (json& sj : *s) {
        checkKeys(cx, sj, {"type", "enabled", "order", "fields"}, "a script");
        const ScriptType* t = type(cx, value<std::string>(cx, sj, "type", ""));
        // A script without "fields" gets an empty object and keeps its defaults. Fields are only
        // checked for being an object here; their names and values are checked in createScripts.
        json fields = json::object();
        if (const auto f = sj.find("fields"); f != sj.end()) fields = std::move(*f);
        if (!fields.is_object()) cx.fail("the fields of " + t->name + " must be an object");
        // The order is read as a float and cut towards zero, so 1.9 becomes 1 and -1.9 becomes -1.
        out.scripts.push_back(
            {o, t, value(cx, sj, "enabled", true), static_cast<int>(value(cx, sj, "order", 0.0f)), std::move(fields)});
      }
    }
    if (const auto c = j.find("children"); c != j.end()) {
      if (!c->is_array()) cx.fail("'children' must be an array");
      // Children come after the parent's own entry and scripts, so scene order is depth first with
      // parents ahead of their children.
      for (json& cj : *c) object(cj, o, cx.object, depth + 1);
    }
  }

  void animator(Object* o, const json& j) {
    Context cx{file, o->path()};
    // Set again because by now it names the last object of the tree walk, and json errors caught
    // in parseSceneText are reported with it.
    at = cx.object;
    checkKeys(cx, j, {"enabled", "unscaledTime", "resetOnDisable", "flags", "states", "transitions"}, "animator");
    std::map<std::string, bool> flags;
    if (const auto f = j.find("flags"); f != j.end()) {
      if (!f->is_object()) cx.fail("animator flags must be an object");
      // Gives each flag its starting value. This also declares it: a transition may only test
      // flags listed here.
      for (auto it = f->begin(); it != f->end(); ++it) flags[it.key()] = flag(cx, it.value(), it.key());
    }
    std::vector<AnimState> states;
    std::map<std::string, int> stateIndex;
    for (const json& sj : listAt(cx, j, "states")) {
      checkKeys(cx, sj, {"name", "length", "loop", "tracks"}, "an animation state");
      AnimState s;
      s.name = value<std::string>(cx, sj, "name", "");
      // Transitions refer to states by name, so a duplicate would make the target unclear.
      if (s.name.empty() || stateIndex.count(s.name)) cx.fail("animation states need distinct names");
      s.length = value(cx, sj, "length", 0.0f);
      s.loop = value(cx, sj, "loop", false);
      require(cx, s.length >= 0, "animation state '" + s.name + "': 'length' must not be negative");
      for (const json& tj : listAt(cx, sj, "tracks")) s.tracks.push_back(track(cx, o, tj, s.name));
      // The size before the push is the index the state is about to get; transitions store these
      // indices, not names.
      stateIndex[s.name] = static_cast<int>(states.size());
      states.push_back(std::move(s));
    }
    std::vector<AnimTransition> transitions;
    for (const json& tj : listAt(cx, j, "transitions")) {
      checkKeys(cx, tj, {"from", "to", "when"}, "an animation transition");
      AnimTransition t;
      const std::string from = value<std::string>(cx, tj, "from", "*"), to = value<std::string>(cx, tj, "to", "");
      // "*", also the default, names no source state and leaves t.from at its default value.
      if (from != "*") {
        if (!stateIndex.count(from)) cx.fail("transition from unknown state '" + from + "'");
        t.from = stateIndex[from];
      }
      // This also catches a transition without "to", since its empty name can never be a state's.
      if (!stateIndex.count(to)) cx.fail("transition to unknown state '" + to + "'");
      t.to = stateIndex[to];
      // Without "when" the transition gets an empty list of conditions.
      const json when = tj.value("when", json::object());
      if (!when.is_object()) cx.fail("a transition's 'when' must be an object of flags");
      for (auto it = when.begin(); it != when.end(); ++it) {
        if (!flags.count(it.key())) cx.fail("transition on undeclared flag '" + it.key() + "'");
        t.when.emplace_back(it.key(), flag(cx, it.value(), it.key()));
      }
      transitions.push_back(std::move(t));
    }
    o->setAnim(std::make_unique<AnimControllerImpl>(std::move(states), std::move(transitions), std::move(flags),
                                                    value(cx, j, "enabled", true), value(cx, j, "unscaledTime", false),
                                                    value(cx, j, "resetOnDisable", false)));
  }

  AnimTrack track(const Context& cx, Object* o, const json& tj, const std::string& state) {
    checkKeys(cx, tj, {"target", "property", "keys"}, "a track of state '" + state + "'");
    AnimTrack t;
    const std::string target = value<std::string>(cx, tj, "target", "");
    // The target is relative to the object carrying the animator, and leaving it out means that
    // object itself.
    t.target = ObjectIndex::findBelow(o, target);
    if (!t.target) cx.fail("track target '" + target + "' is not below the controller");
    static const std::map<std::string, TrackProperty> props = {{"position", TrackProperty::Position},
                                                               {"rotation", TrackProperty::Rotation},
                                                               {"color", TrackProperty::Color},
                                                               {"alpha", TrackProperty::Alpha}};
    const std::string p = value<std::string>(cx, tj, "property", "");
    if (!props.count(p)) cx.fail("unknown track property '" + p + "'");
    t.property = props.at(p);
    const json& keys = listAt(cx, tj, "keys");
    if (keys.empty()) cx.fail("a track needs keys");
    for (const json& k : keys) {
      if (!k.is_array() || k.size() != 2) cx.fail("a key is [time, value]");
      t.times.push_back(num(cx, k[0], "time"));
      // Only a step back in time is refused: times 0, 1, 1 pass, while 0, 2, 1 fail at the third
      // key because 1 < 2.
      if (!t.times.empty() && t.times.size() > 1 && t.times.back() < t.times[t.times.size() - 2])
        cx.fail("keys must be in time order");
      // Every property is packed into four floats: a position as x, y, z, 0, a rotation as a
      // quaternion, a colour as its four channels and an alpha in x alone. Whatever reads the
      // values must unpack them by t.property.
      switch (t.property) {
        case TrackProperty::Position: t.values.emplace_back(vec3(cx, k[1], "position"), 0); break;
        case TrackProperty::Rotation: {
          // Authors write Euler angles; they are converted once here, and stored in the order x,
          // y, z, w.
          const Quat q = eulerToQuat(vec3(cx, k[1], "rotation"));
          t.values.emplace_back(q.x, q.y, q.z, q.w);
          break;
        }
        case TrackProperty::Color: t.values.push_back(vecN(cx, k[1], "color", 4)); break;
        case TrackProperty::Alpha: t.values.emplace_back(num(cx, k[1], "alpha"), 0, 0, 0); break;
      }
    }
    return t;
  }
};

}  // namespace

// Only reads the file and passes the text on. The path goes along because model files are found
// from its folder.
LoadedScene parseScene(const std::string& path, const std::vector<const ScriptType*>& types,
                       ActivationListener* listener) {
  std::string text, error;
  if (sys::readFile(path, text, error) != sys::ReadState::read) throw SceneError(path + ": cannot open the scene file");
  return parseSceneText(text, path, types, listener);
}

// `path` does more than name the scene in errors: mesh models are looked up in its parent folder,
// so text that uses models needs a path in the right place even if no file exists there.
LoadedScene parseSceneText(std::string_view text, const std::string& path, const std::vector<const ScriptType*>& types,
                           ActivationListener* listener) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number beyond a double's range
    throw SceneError(path + ": not valid JSON: " + e.what());
  }
  LoadedScene out;
  out.file = path;
  Context cx{path, "(scene)"};
  checkKeys(cx, root, {"name", "floors", "objects"}, "the scene");
  out.name = value<std::string>(cx, root, "name", "scene");
  if (const auto it = root.find("floors"); it != root.end()) out.floors = floorBands(cx, *it);
  json objects = json::array();
  // Moved out before Builder takes pointers into it. `objects` must then live until the animator
  // loop below has finished; a scene without the key loads with no objects.
  if (const auto it = root.find("objects"); it != root.end()) objects = std::move(*it);
  if (!objects.is_array()) cx.fail("'objects' must be an array");
  // Filled by position, so the values must follow the order in which Builder declares its members.
  Builder b{path, types, listener, out, {}, "(scene)", {}, {}};
  try {
    // The whole tree comes first, then the animators, so that every track target can be found.
    for (json& j : objects) b.object(j, nullptr, "", 1);
    for (auto& [o, j] : b.anims) b.animator(o, *j);
  } catch (const json::exception& e) {  // a shape of value no check above foresaw
    // Failures from cx.fail are SceneErrors and pass this handler unchanged. Only raw json errors
    // arrive here, where the Context is gone and b.at tells which object was being read.
    throw SceneError(path + ": object '" + b.at + "': " + e.what());
  }
  return out;
}

// Works in two passes over scene.scripts: make and bind all, then wire all. The returned pointers
// do not own; each script belongs to its object, and the list is not sorted by order.
std::vector<std::pair<Script*, int>> createScripts(LoadedScene& scene, Engine& engine) {
  // Every script exists before any is wired, so a field may refer to a script on a later object.
  std::vector<std::pair<Script*, int>> made;
  for (PendingScript& p : scene.scripts) {
    std::unique_ptr<Script> s = p.type->create();
    ScriptHost::bind(*s, *p.object, engine, p.enabled);
    // The pointer is noted before ownership moves to the object on the next line. One entry per
    // pending script, in the same sequence, is what lets the second pass pair made[i] with
    // scene.scripts[i].
    made.emplace_back(s.get(), p.order);
    p.object->scripts().push_back(std::move(s));
  }
  for (std::size_t i = 0; i < made.size(); ++i) {
    PendingScript& p = scene.scripts[i];
    Script& s = *made[i].first;
    Context cx{scene.file, p.object->path()};
    for (auto field = p.fields.begin(); field != p.fields.end(); ++field) {
      const std::string& name = field.key();
      const json& value = field.value();
      const FieldInfo* f = p.type->field(name);
      if (!f) cx.fail("script " + p.type->name + " has no field '" + name + "'");
      // References resolve through the scene's index, so a path or name that fits several objects
      // gives nullptr with the reason in `why`.
      const auto resolve = [&](const std::string& path, std::string& why) { return scene.index.find(path, &why); };
      const auto fail = [&](const std::string& what) { cx.fail("field " + p.type->name + "." + name + ": " + what); };
      try {
        ScriptHost::wire(s, *f, value, resolve, fail);
      } catch (const Fault& e) {
        // Faults and json errors raised while wiring are rethrown as a SceneError with the script
        // type and field in front. One already raised through `fail` matches neither handler and
        // keeps its message.
        fail(e.what());
      } catch (const json::exception& e) {
        fail(e.what());
      }
    }
  }
  return made;
}

}  // namespace dh
