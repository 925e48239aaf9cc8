#pragma once
// The base of every behaviour script. A script is a plain class with public fields (wired in the scene
// and registered in its type's field table) and operations the engine calls: the creation step, the
// per-frame step, enable/disable notifications, contacts, pointer events, and named operations (buttons,
// delayed calls).
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace dh {

struct ScriptType;

class Script {
 public:
  virtual ~Script() = default;
  virtual const ScriptType& scriptType() const = 0;

  // The creation step: runs once, the first time the script is enabled on an object in play.
  virtual void start() {}
  // The per-frame step: once per frame while enabled on an object in play.
  virtual void update() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Another object began touching this script's object.
  virtual void onContact(SceneObject& other) {}
  // A pointer went down or up on this script's UI object.
  virtual void onPointerDown(const PointerEvent& e) {}
  virtual void onPointerUp(const PointerEvent& e) {}

  SceneObject& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { engine_->setScriptEnabled(*this, on); }

 protected:
  Engine& engine() const { return *engine_; }
  float deltaTime() const { return engine_->deltaTime(); }
  Prefs& prefs() const { return engine_->prefs(); }
  template <class T>
  T* find() const {
    return static_cast<T*>(engine_->findScript(T::type()));
  }
  template <class T>
  List<Ref<T>> findAll() const {
    const std::vector<Script*> found = engine_->findScripts(T::type());
    List<Ref<T>> all(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) all[i] = static_cast<T*>(found[i]);
    return all;
  }
  void invoke(const std::string& operation, float delay) { engine_->invoke(*this, operation, delay); }
  RoutineId startRoutine(Routine r) { return engine_->startRoutine(*this, std::move(r)); }
  void stopRoutine(RoutineId id) { engine_->stopRoutine(id); }

 private:
  friend class ScriptHost;  // the engine's side: binds the script to its object and keeps its state
  SceneObject* object_ = nullptr;
  Engine* engine_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
};

}  // namespace dh
