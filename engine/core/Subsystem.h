#pragma once
// A subsystem owns part of every loaded scene (the sound sources, the UI, the physics bodies): it attaches
// its components to the objects of each scene before the scripts are wired, lets go of them when the scene
// goes, and is driven every frame around the scripts' steps.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dh {

class Object;

struct SceneParts {
  std::string file;
  std::vector<Object*> objects;       // scene order
  std::vector<nlohmann::json> extra;  // per object: the scene keys left to subsystems (UI), or null
};

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // Throws std::runtime_error naming the object and key on an authoring error.
  virtual void attach(const SceneParts& scene) = 0;
  virtual void detachAll() = 0;
  // An object was shown or hidden (its subtree came into or left play), before its scripts hear of it.
  virtual void shownChanged(Object& o) {}
  // After the scripts are made and wired, before any creation step: for what binds to scripts (a
  // button's operation). Throws as attach does.
  virtual void scriptsCreated() {}
  // Input and contacts, before the scripts' steps.
  virtual void beforeScripts(float dt, float realDt) {}
  // Animation, physics, sound, after the scripts' steps and the delayed calls.
  virtual void afterScripts(float dt, float realDt) {}
};

}  // namespace dh
