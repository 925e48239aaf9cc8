#pragma once
// Reads a scene file into objects, components and scripts with their fields wired. Every authoring error
// (bad JSON, unknown key, wrong type, a path naming no object or several, a missing component, an unknown
// script type or field) stops loading with one SceneError naming the file, the object and the field.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FloorBands.h"
#include "engine/core/Object.h"
#include "platform/ScriptType.h"

namespace dh {

struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Finds objects by path from a root ("House/Floor-2/Bed") or, failing that, by a name unique in the scene.
class ObjectIndex {
 public:
  void add(Object* o);
  void clear();
  // nullptr and a reason when the path names no object or several.
  Object* find(const std::string& path, std::string* why = nullptr) const;
  // A path relative to `base` ("" is base itself).
  static Object* findBelow(Object* base, const std::string& relative);
  Object* findByTag(const std::string& tag) const;

 private:
  std::vector<Object*> all_;
  std::multimap<std::string, Object*> byName_;
  std::multimap<std::string, Object*> byPath_;
};

struct PendingScript {
  Object* object;
  const ScriptType* type;
  bool enabled;
  int order;
  nlohmann::json fields;
};

struct LoadedScene {
  std::string file;
  std::string name;
  std::optional<FloorBands> floors;              // none: a scene of no storeys
  std::vector<std::unique_ptr<Object>> objects;  // scene order
  std::vector<nlohmann::json> extra;             // per object: the UI keys, or null
  std::vector<PendingScript> scripts;
  ObjectIndex index;
};

// Objects, transforms, component descriptions and animation controllers; scripts are recorded, not made.
LoadedScene parseScene(const std::string& path, const std::vector<const ScriptType*>& types,
                       ActivationListener* listener);
// The same from the text of a scene; `path` names it in errors.
LoadedScene parseSceneText(std::string_view text, const std::string& path, const std::vector<const ScriptType*>& types,
                           ActivationListener* listener);
// Makes the scripts and wires their fields (after the subsystems have attached their components).
// Returns them in scene order with their `order`.
std::vector<std::pair<Script*, int>> createScripts(LoadedScene& scene, Engine& engine);

}  // namespace dh
