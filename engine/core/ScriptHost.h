#pragma once
// The engine's side of a script: binding it to its object, its enabled and created state, and reading
// and writing its fields from scene values and from text.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/ScriptType.h"

namespace dh {

class Object;

class ScriptHost {
 public:
  static void bind(Script& s, SceneObject& object, Engine& engine, bool enabled);
  static bool created(const Script& s) { return s.created_; }
  static void setCreated(Script& s) { s.created_ = true; }
  static void setEnabledFlag(Script& s, bool on) { s.enabled_ = on; }

  // Wires a field from its scene value (see docs/scene-format.md).
  static void wire(Script& s, const FieldInfo& f, const nlohmann::json& value,
                   const std::function<Object*(const std::string&, std::string& why)>& resolve,
                   const std::function<void(const std::string&)>& fail);

  // The thing a reference of `kind` means on an object (the object, a component or a script of `type`);
  // nullptr when the object lacks it.
  static void* referent(Object& o, ValueKind kind, const ScriptType* type);
};

}  // namespace dh
