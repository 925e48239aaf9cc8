/*
 * Turns a field's JSON value into the typed value a script holds. wire() passes a plain field, or
 * each element of a list, to scalar(), which checks it against the field's kind. References go
 * further: the path is resolved to an object, and referent() picks the part of it the kind asks
 * for. Problems are reported through the caller's fail callback.
 */
#include "engine/core/ScriptHost.h"

#include "engine/core/Object.h"
#include "engine/core/SceneNumber.h"

namespace dh {
using nlohmann::json;

void ScriptHost::bind(Script& s, SceneObject& object, Engine& engine, bool enabled) {
  s.object_ = &object;
  s.engine_ = &engine;
  s.enabled_ = enabled;
}

void* ScriptHost::referent(Object& o, ValueKind kind, const ScriptType* type) {
  switch (kind) {
    // The cast comes before the pointer becomes void*, because the type is lost there and a base
    // class may sit at a different address.
    case ValueKind::Object: return static_cast<SceneObject*>(&o);
    case ValueKind::Anim: return o.anim();
    case ValueKind::Sound: return o.sound();
    case ValueKind::Image: return o.image();
    case ValueKind::Text: return o.text();
    case ValueKind::Toggle: return o.toggle();
    case ValueKind::Slider: return o.slider();
    case ValueKind::Rect: return o.rect();
    case ValueKind::Joystick: return o.joystick();
    case ValueKind::Mover: return o.mover();
    case ValueKind::Body: return o.body();
    case ValueKind::Hinge: return o.hinge();
    // A script reference needs its type to search by; without one there is nothing to find.
    case ValueKind::Script: return type ? o.script(*type) : nullptr;
    default: return nullptr;
  }
}

namespace {

// fail must throw, not return: the lines after each check use the value as if the check had
// passed.
Value scalar(const FieldInfo& f, const json& j,
             const std::function<Object*(const std::string&, std::string& why)>& resolve,
             const std::function<void(const std::string&)>& fail) {
  // The length must match exactly, so [1, 2] is refused for a Vec3. Shorter vectors are cut from
  // the vec4, whose unread components stay zero.
  const auto numbers = [&](std::size_t n) {
    if (!j.is_array() || j.size() != n) fail("expected an array of " + std::to_string(n) + " numbers");
    glm::vec4 v(0);
    for (std::size_t i = 0; i < n; ++i) {
      const auto n = sceneFloat(j[i]);
      if (!n) fail("expected numbers of at most " + std::to_string(int(kLargestSceneNumber)) + " either way");
      v[static_cast<int>(i)] = *n;
    }
    return v;
  };
  switch (f.kind) {
    case ValueKind::Bool:
      if (!j.is_boolean()) fail("expected true or false");
      return j.get<bool>();
    // A whole number written as 3.0 is refused too, since the JSON library stores it as floating
    // point.
    case ValueKind::Int: {
      const auto n = sceneInt(j);
      if (!n) fail("expected an integer an int holds");
      return *n;
    }
    case ValueKind::Float: {
      const auto n = sceneFloat(j);
      if (!n) fail("expected a number of at most " + std::to_string(int(kLargestSceneNumber)) + " either way");
      return *n;
    }
    case ValueKind::String:
      if (!j.is_string()) fail("expected a string");
      return j.get<std::string>();
    case ValueKind::Vec2: return Vec2(numbers(2));
    case ValueKind::Vec3: return Vec3(numbers(3));
    case ValueKind::Color: {
      const glm::vec4 c = numbers(4);
      return Color{c.x, c.y, c.z, c.w};
    }
    // Rotations are given as three Euler angles, not as quaternion components.
    case ValueKind::Quat: return eulerToQuat(Vec3(numbers(3)));
    // The remaining kinds are references. A JSON null is a valid, empty one and skips the lookup.
    default: {
      if (j.is_null()) return static_cast<void*>(nullptr);
      if (!j.is_string()) fail("expected an object path or null");
      std::string why;
      Object* o = resolve(j.get<std::string>(), why);
      if (!o) fail(why);
      void* r = ScriptHost::referent(*o, f.kind, f.scriptType());
      // An object that exists but lacks the part is an error, never a silent null.
      if (!r)
        fail("'" + o->path() + "' has no " +
             (f.kind == ValueKind::Script ? "script " + f.scriptType()->name : std::string(kindName(f.kind))));
      return r;
    }
  }
}

}  // namespace

void ScriptHost::wire(Script& s, const FieldInfo& f, const json& value,
                      const std::function<Object*(const std::string&, std::string& why)>& resolve,
                      const std::function<void(const std::string&)>& fail) {
  if (!f.isList) {
    f.set(s, 0, scalar(f, value, resolve, fail));
    return;
  }
  if (!value.is_array()) fail("expected a list");
  // Sized first, so that each index set below exists; an empty array leaves an empty list.
  f.resize(s, value.size());
  for (std::size_t i = 0; i < value.size(); ++i)
    f.set(s, i, scalar(f, value[i], resolve, [&](const std::string& w) { fail("[" + std::to_string(i) + "] " + w); }));
}

}  // namespace dh
