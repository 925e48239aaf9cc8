/*
 * Reads and writes the named values that `get`, `set` and `expect` work with. A target's text up
 * to its first colon picks a row of the target table, and the rest goes to that row's functions;
 * text without a colon is a whole-word target or else a script field. Most rows pass the rest to
 * `resolveRef`, which turns a tag, a script type, a reference field or an object name into a
 * `Ref`, and then take the object or component they need from it. Whatever cannot be resolved or
 * converted throws code 2.
 */
#include "engine/scenario/Targets.h"

#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/ScriptHost.h"
#include "engine/scenario/Error.h"
#include "engine/scenario/Values.h"
#include "platform/ScriptType.h"

namespace dh::scenario {
namespace {

// The view ray's reach when a scenario asks what lies under the crosshair: far enough for any room.
constexpr float kHitReach = 1000;

// Chooses the text by the type the Value holds now. The last branch takes the pointers, which
// print only as `set` or `null`; a rotation prints as Euler degrees, the form `setField` reads.
std::string valueText(const Value& v) {
  return std::visit(
      [&](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color>)
          return fmt(x);
        else if constexpr (std::is_same_v<T, int>) return std::to_string(x);
        else if constexpr (std::is_same_v<T, std::string>) return x;
        else if constexpr (std::is_same_v<T, Vec2>) return fmt(x.x) + " " + fmt(x.y);
        else if constexpr (std::is_same_v<T, Quat>) return fmt(quatToEuler(x));
        else return x ? "set" : "null";
      },
      v);
}

// One entry of one script's field. `index` stays 0 for a field that is no list and for a whole
// list.
struct FieldTarget {
  Script* script = nullptr;
  const FieldInfo* field = nullptr;
  std::size_t index = 0;
};

// Whether a field target names one entry: "Script.list[i]" must, `len:` names the whole list.
enum class Entry { One, WholeList };

// "Script.field", "Script.field[i]" or "OBJECT/Script.field[i]"; none when the text names no script type.
std::optional<FieldTarget> fieldTarget(Runtime& rt, const std::string& t, Entry entry = Entry::One) {
  std::string objectPath, rest = t;
  // The last slash divides object from script, so the object may be a path: `House/Hall/Door.open`
  // gives `House/Hall` and `Door.open`.
  if (const auto slash = t.rfind('/'); slash != std::string::npos) {
    objectPath = t.substr(0, slash);
    rest = t.substr(slash + 1);
  }
  const auto dot = rest.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const ScriptType* type = rt.scriptType(rest.substr(0, dot));
  // Up to this point nothing throws, because the text may still be an object's name, which
  // `resolveRef` tries next. Once a script type is recognised, every later mistake is an error, so
  // an object named like `Door.001` is not reached by that name if `Door` is a script type.
  if (!type) return std::nullopt;
  std::string name = rest.substr(dot + 1);
  FieldTarget ft;
  bool indexed = false;
  if (const auto br = name.find('['); br != std::string::npos) {
    // The closing bracket must be the last character, which also keeps the length below from
    // wrapping. For `slots[12]` the bracket is at 5 and the size is 9, so 9 - 5 - 2 = 2 characters
    // are taken: `12`.
    if (name.back() != ']') bad("malformed index in '" + t + "'");
    ft.index = static_cast<std::size_t>(toWhole(name.substr(br + 1, name.size() - br - 2), 0, INT_MAX, "the index"));
    indexed = true;
    name = name.substr(0, br);
  }
  // Without an object the first script of the type is used; with one, the script must sit on that
  // very object.
  if (objectPath.empty()) {
    ft.script = rt.findScript(*type);
    if (!ft.script) bad("no " + type->name + " in the scene");
  } else {
    Object* o = rt.findObject(objectPath);
    if (!o) bad("no object '" + objectPath + "'");
    ft.script = o->script(*type);
    if (!ft.script) bad("'" + objectPath + "' carries no " + type->name);
  }
  ft.field = type->field(name);
  if (!ft.field) bad(type->name + " has no field '" + name + "'");
  // A whole list needs no index check, so an empty list is accepted here and its length reads 0.
  if (entry == Entry::WholeList) {
    if (!ft.field->isList) bad(t + " is not a list");
    if (indexed) bad(t + ": give the list without an index");
    return ft;
  }
  if (ft.field->isList && !indexed) bad(t + " is a list: give an index");
  if (!ft.field->isList && indexed) bad(t + " is not a list");
  // An index equal to the length is already too far: a list of three takes 0 to 2.
  if (ft.index >= ft.field->length(*ft.script))
    bad(t + ": index beyond the list's length " + std::to_string(ft.field->length(*ft.script)));
  return ft;
}

// A component pointer does not lead back to its object here, so each object is asked for its
// component of each listed kind until one matches. A kind absent from the list finds no owner, and
// the result is null.
Object* ownerOf(Runtime& rt, void* component) {
  for (auto& o : rt.objects()) {
    Object* p = o.get();
    for (ValueKind k :
         {ValueKind::Anim, ValueKind::Sound, ValueKind::Image, ValueKind::Text, ValueKind::Toggle, ValueKind::Slider,
          ValueKind::Rect, ValueKind::Joystick, ValueKind::Mover, ValueKind::Body, ValueKind::Hinge})
      if (ScriptHost::referent(*p, k, nullptr) == component) return p;
  }
  return nullptr;
}

// The component of one kind a REF stands for: the one a field referred to, else the object's own.
template <class T>
T& componentOf(const Ref& r, ValueKind kind, const char* what, T* (Object::*own)()) {
  // A field of another kind falls back to its owner: `text:` on a field that refers to an image
  // reads the text label of the object carrying that image. `own` is the Object member that
  // fetches the component.
  T* c = nullptr;
  if (r.kind == kind && r.component) c = static_cast<T*>(r.component);
  else if (r.object) c = (r.object->*own)();
  if (!c) bad(std::string("the target has no ") + what);
  return *c;
}

Object& objectOf(const Ref& r, const std::string& ref) {
  if (!r.object) bad("no object for '" + ref + "'");
  return *r.object;
}

std::string getField(Runtime& rt, const std::string& target) {
  auto ft = fieldTarget(rt, target);
  if (!ft) bad("unknown target '" + target + "'");
  return valueText(ft->field->get(*ft->script, ft->index));
}

// The value is converted fully before anything is stored, so a bad value leaves the field as it
// was.
void setField(Runtime& rt, const std::string& target, const std::string& value) {
  auto ft = fieldTarget(rt, target);
  if (!ft) bad("unknown target '" + target + "'");
  const FieldInfo& f = *ft->field;
  Value v;
  switch (f.kind) {
    case ValueKind::Bool: v = toBool(value); break;
    case ValueKind::Int: v = toInt(value); break;
    case ValueKind::Float: v = toFloat(value); break;
    case ValueKind::String: v = value; break;
    // clang-format off
    case ValueKind::Vec2: { auto x = toFloats(value, 2); v = Vec2(x[0], x[1]); break; }
    case ValueKind::Vec3: { auto x = toFloats(value, 3); v = Vec3(x[0], x[1], x[2]); break; }
    case ValueKind::Color: { auto x = toFloats(value, 4); v = Color{x[0], x[1], x[2], x[3]}; break; }
    // Three Euler angles in degrees, not the four numbers of the quaternion.
    case ValueKind::Quat: { auto x = toFloats(value, 3); v = eulerToQuat({x[0], x[1], x[2]}); break; }
    // clang-format on
    default: {
      // The remaining kinds are references. `null` clears the field and is tested before any
      // object is looked up.
      if (value == "null") {
        v = static_cast<void*>(nullptr);
        break;
      }
      Object* o = rt.findObject(value);
      if (!o) bad("no object '" + value + "'");
      // The object's name stands for whatever the field can hold: setting a Sound field to `Radio`
      // stores that object's sound source. The script type matters for fields that refer to a
      // script.
      void* p = ScriptHost::referent(*o, f.kind, f.scriptType());
      if (!p) bad("'" + value + "' has no " + kindName(f.kind));
      v = p;
    }
  }
  f.set(*ft->script, ft->index, v);
}

std::string getPref(Runtime& rt, const std::string& key) {
  const PrefsFile& p = rt.prefsFile();
  if (!p.hasKey(key)) return "0";
  const float f = p.getFloat(key, 0);
  // A fraction such as 2.5 prints as a float. A whole value is read again as an integer, because a
  // float holds integers exactly only up to 2^24 and could print a larger one wrongly.
  return f == std::floor(f) ? std::to_string(p.getInt(key, 0)) : fmt(f);
}

// A whole number is stored as an integer (it must fit one), anything else as a float.
void setPref(Runtime& rt, const std::string& key, const std::string& value) {
  double d;
  if (!readNumber(value, d)) bad("a preference is a number");
  // The spelling decides, not the value: `2` is stored as an integer, `2.0` and `2e0` as floats.
  if (value.find_first_of(".eEnN") == std::string::npos)
    rt.prefsFile().setInt(key, static_cast<int>(toWhole(value, INT_MIN, INT_MAX, "an integer preference")));
  else rt.prefsFile().setFloat(key, toFloat(value));
}

std::string getLength(Runtime& rt, const std::string& list) {
  auto ft = fieldTarget(rt, list, Entry::WholeList);
  if (!ft) bad("unknown list '" + list + "'");
  return std::to_string(ft->field->length(*ft->script));
}

std::string getFlag(Runtime& rt, const std::string& refAndFlag) {
  // The last slash ends the REF, so `flag:House/Door/open` asks `House/Door` for its flag `open`.
  const auto slash = refAndFlag.rfind('/');
  if (slash == std::string::npos) bad("flag:REF/FLAG needs a flag name");
  const Ref r = resolveRef(rt, refAndFlag.substr(0, slash));
  return fmt(componentOf(r, ValueKind::Anim, "animation controller", &Object::anim).flag(refAndFlag.substr(slash + 1)));
}

std::string getActive(Runtime& rt, const std::string& ref) {
  return fmt(objectOf(resolveRef(rt, ref), ref).activeSelf());
}
void setActive(Runtime& rt, const std::string& ref, const std::string& value) {
  objectOf(resolveRef(rt, ref), ref).setActive(toBool(value));
}

// What `enabled:` means for a REF: its script, else the component it names, else the object's
// animation controller, sound source or image, in that order.
struct Switch {
  // The part's type is erased so that scripts, animation controllers, sound sources and images
  // share one shape. `part` must be of the type both functions cast back to; build it through
  // `switchOf`, which keeps the three together.
  bool (*get)(void*);
  void (*set)(void*, bool);
  void* part;
};
template <class T>
Switch switchOf(T* part) {
  // The lambdas capture nothing, which is what lets them become plain function pointers.
  return {[](void* p) { return static_cast<T*>(p)->enabled(); },
          [](void* p, bool on) { static_cast<T*>(p)->setEnabled(on); }, part};
}
Switch enabledSwitch(Runtime& rt, const std::string& ref) {
  const Ref r = resolveRef(rt, ref);
  // Comes first because `resolveRef` fills in the object beside the script, and the object's own
  // components would otherwise be chosen.
  if (r.script) return switchOf(r.script);
  // A field that names one of these three kinds switches exactly that component, even when its
  // object carries others. Other component kinds go on to the owner's parts below.
  if (r.kind == ValueKind::Anim) return switchOf(static_cast<AnimController*>(r.component));
  if (r.kind == ValueKind::Sound) return switchOf(static_cast<SoundSource*>(r.component));
  if (r.kind == ValueKind::Image) return switchOf(static_cast<Image*>(r.component));
  if (r.object && r.object->anim()) return switchOf(r.object->anim());
  if (r.object && r.object->sound()) return switchOf(r.object->sound());
  if (r.object && r.object->image()) return switchOf(r.object->image());
  bad("'" + ref + "' has nothing that can be enabled");
}
std::string getEnabled(Runtime& rt, const std::string& ref) {
  const Switch s = enabledSwitch(rt, ref);
  return fmt(s.get(s.part));
}
void setEnabled(Runtime& rt, const std::string& ref, const std::string& value) {
  // Read before the REF is resolved, so a value that is no truth value is reported first and
  // nothing is switched.
  const bool on = toBool(value);
  const Switch s = enabledSwitch(rt, ref);
  s.set(s.part, on);
}

std::string getText(Runtime& rt, const std::string& ref) {
  return componentOf(resolveRef(rt, ref), ValueKind::Text, "text label", &Object::text).text();
}
std::string getPlaying(Runtime& rt, const std::string& ref) { return fmt(soundOf(resolveRef(rt, ref)).isPlaying()); }
std::string getMuted(Runtime& rt, const std::string& ref) { return fmt(soundOf(resolveRef(rt, ref)).muted()); }
std::string getPitch(Runtime& rt, const std::string& ref) { return fmt(soundOf(resolveRef(rt, ref)).pitch()); }
std::string getColor(Runtime& rt, const std::string& ref) {
  return fmt(componentOf(resolveRef(rt, ref), ValueKind::Image, "image", &Object::image).color());
}
std::string getState(Runtime& rt, const std::string& ref) {
  return componentOf(resolveRef(rt, ref), ValueKind::Anim, "animation controller", &Object::anim).currentState();
}

std::string getPos(Runtime& rt, const std::string& ref) { return fmt(objectOf(resolveRef(rt, ref), ref).position()); }
void setPos(Runtime& rt, const std::string& ref, const std::string& value) {
  Object& o = objectOf(resolveRef(rt, ref), ref);
  const auto x = toFloats(value, 3);
  o.setPosition({x[0], x[1], x[2]});
}
std::string getRot(Runtime& rt, const std::string& ref) {
  return fmt(objectOf(resolveRef(rt, ref), ref).eulerAngles());
}
// The three numbers are degrees. One rotation has several Euler forms, so reading it back need not
// give the same three numbers.
void setRot(Runtime& rt, const std::string& ref, const std::string& value) {
  Object& o = objectOf(resolveRef(rt, ref), ref);
  const auto x = toFloats(value, 3);
  o.setRotation(eulerToQuat({x[0], x[1], x[2]}));
}

// What the main camera's forward ray meets first, as the interaction chain sees it (a `ray` override included).
std::string getHit(Runtime& rt, const std::string& part) {
  // Checked first, so a misspelt part is an error even when the ray would meet nothing.
  if (part != "object" && part != "distance") bad("hit:object or hit:distance");
  auto* cam = static_cast<Object*>(rt.mainCamera());
  if (!cam) bad("the scene has no main camera");
  RayHit hit;
  // A hit without an object also reads `none`, which keeps `hit:object` and `hit:distance` in
  // agreement.
  if (!rt.raycast(cam->position(), cam->forward(), kHitReach, hit) || !hit.object) return "none";
  return part == "object" ? static_cast<Object*>(hit.object)->path() : fmt(hit.distance);
}

std::string getTimescale(Runtime& rt, const std::string&) { return fmt(rt.timeScale()); }
// Beyond a hundredfold, a frame's game time outruns what the scripts' timers are written for.
void setTimescale(Runtime& rt, const std::string&, const std::string& value) {
  rt.setTimeScale(toFloatIn(value, 0, 100, "the time scale"));
}

// A null `set` makes a target read-only. `info.settable` says the same for the reference, and the
// two are filled in separately, so they must be changed together.
struct TargetKind {
  std::string_view prefix;  // "pos:"; "timescale" names a whole target; "" is a script field
  TargetInfo info;
  std::string (*get)(Runtime&, const std::string& rest);
  void (*set)(Runtime&, const std::string& rest, const std::string& value);
};

// clang-format off
constexpr TargetKind kTargets[] = {
    {"", {"Script.field, Script.list[i], OBJECT/Script.field", true,
          "A script's field (on the first such script, or on OBJECT's). A reference field reads `set` or `null` and is "
          "set by object name or `null`; a rotation reads and is set as Euler degrees."},
     getField, setField},
    {"timescale", {"timescale", true, "The game's time scale, 0 to 100."}, getTimescale, setTimescale},
    {"pref:", {"pref:KEY", true,
               "A stored preference (0 when absent). A value written without a point or an exponent is stored as an "
               "integer (which must fit 32 bits), any other as a float."},
     getPref, setPref},
    {"len:", {"len:Script.list", false, "The length of a script's list field."}, getLength, nullptr},
    {"flag:", {"flag:REF/FLAG", false, "A flag of REF's animation controller."}, getFlag, nullptr},
    {"active:", {"active:REF", true, "Whether the object itself is shown (its own flag, not its parents')."},
     getActive, setActive},
    {"enabled:", {"enabled:REF", true,
                  "Whether REF's script, or the component it names, or its animation controller, sound source or image "
                  "(the first it has) is enabled."},
     getEnabled, setEnabled},
    {"text:", {"text:REF", false, "A text label's text."}, getText, nullptr},
    {"playing:", {"playing:REF", false, "Whether a sound source plays."}, getPlaying, nullptr},
    {"muted:", {"muted:REF", false, "Whether a sound source is muted."}, getMuted, nullptr},
    {"pitch:", {"pitch:REF", false, "A sound source's pitch."}, getPitch, nullptr},
    {"color:", {"color:REF", false, "An image's colour, `r g b a`."}, getColor, nullptr},
    {"state:", {"state:REF", false, "The current state of an animation controller."}, getState, nullptr},
    {"pos:", {"pos:REF", true, "An object's position in the world, `x y z`."}, getPos, setPos},
    {"rot:", {"rot:REF", true, "An object's rotation in the world, as Euler degrees `x y z`."}, getRot, setRot},
    {"hit:", {"hit:object, hit:distance", false,
              "What the main camera's forward ray meets first (as the game's view ray does, a `ray` override "
              "included): the object's path and the distance in metres, or `none` for both."},
     // clang-format on
     getHit,
     nullptr},
};

// Splits at the first colon only, so `pos:tag:Player` gives the prefix `pos:` and leaves
// `tag:Player` for `resolveRef`.
const TargetKind& kindOf(const std::string& target, std::string& rest) {
  const auto colon = target.find(':');
  const std::string prefix = colon == std::string::npos ? "" : target.substr(0, colon + 1);
  rest = colon == std::string::npos ? target : target.substr(colon + 1);
  // Whole words are tried first: `timescale` has no colon, so by prefix alone it would match the
  // row for script fields.
  for (const TargetKind& k : kTargets)
    if (k.prefix == target) return k;  // a whole-word target
  for (const TargetKind& k : kTargets)
    if (k.prefix == prefix) return k;
  bad("unknown target kind '" + prefix + "'");
}

}  // namespace

// Tries `tag:`, `script:`, a script's reference field and then an object name, in that order. A
// returned Ref has an object except when a field's component has no owner that `ownerOf` can find,
// so callers must check before they use it.
Ref resolveRef(Runtime& rt, const std::string& ref) {
  Ref r;
  if (ref.rfind("tag:", 0) == 0) {
    r.object = rt.findByTag(ref.substr(4));
    if (!r.object) bad("no object tagged '" + ref.substr(4) + "'");
    return r;
  }
  if (ref.rfind("script:", 0) == 0) {
    const ScriptType* t = rt.scriptType(ref.substr(7));
    if (!t) bad("no script type '" + ref.substr(7) + "'");
    r.script = rt.findScript(*t);
    if (!r.script) bad("no " + t->name + " in the scene");
    r.object = static_cast<Object*>(&r.script->object());
    return r;
  }
  if (auto ft = fieldTarget(rt, ref)) {
    // Must come before the `std::get`, which throws its own exception when the Value holds no
    // pointer.
    if (!isReferenceKind(ft->field->kind)) bad(ref + " is not a reference");
    void* p = std::get<void*>(ft->field->get(*ft->script, ft->index));
    if (!p) bad(ref + " refers to nothing");
    r.kind = ft->field->kind;
    if (r.kind == ValueKind::Object) {
      // A void pointer has to be cast back to the type it was made from, here SceneObject, before
      // the step down to Object; a direct cast could give a wrong address.
      r.object = static_cast<Object*>(static_cast<SceneObject*>(p));
    } else if (r.kind == ValueKind::Script) {
      r.script = static_cast<Script*>(p);
      r.object = static_cast<Object*>(&r.script->object());
    } else {
      // The component is kept beside its owner, so a command acts on the one the field names
      // rather than on the owner's own of that kind.
      r.component = p;
      r.object = ownerOf(rt, p);
    }
    return r;
  }
  r.object = rt.findObject(ref);
  if (!r.object) bad("no object '" + ref + "' (or its name is not unique)");
  return r;
}

SoundSource& soundOf(const Ref& r) { return componentOf(r, ValueKind::Sound, "sound source", &Object::sound); }

std::string getTarget(Runtime& rt, const std::string& target) {
  std::string rest;
  const TargetKind& k = kindOf(target, rest);
  return k.get(rt, rest);
}

void setTarget(Runtime& rt, const std::string& target, const std::string& value) {
  std::string rest;
  const TargetKind& k = kindOf(target, rest);
  // Read-only rows have no function to call, so this check must stand before the call.
  if (!k.set) bad("'" + std::string(k.prefix) + "' targets cannot be set");
  k.set(rt, rest, value);
}

std::span<const TargetInfo> targetInfos() {
  // Copied once, at the first call, because the infos lie inside larger table rows and a span
  // needs them side by side. Being static, the copy outlives every span handed out.
  static const auto infos = [] {
    std::vector<TargetInfo> v;
    for (const TargetKind& k : kTargets) v.push_back(k.info);
    return v;
  }();
  return infos;
}

}  // namespace dh::scenario
