/*
 * Plays a text script against a Runtime, one command per line, to drive the game and check its
 * state. run() feeds lines to runLine(), which splits off the command and hands its arguments to
 * get(), set(), the finger methods or the runtime itself. Targets are text too: resolveRef() and
 * fieldTarget() turn them into live objects, scripts or fields, and values are read and written as
 * strings, so get() and expect share one format. Errors travel as exceptions up to run(), which
 * stops at the first one and returns its code: 1 for an expectation that did not hold, 2 for a
 * script that could not be carried out. A finger put down by drag() stays down across lines until
 * lift(), and frames() moves it.
 */
#include "engine/core/Scenario.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/core/ScriptHost.h"
#include "platform/ScriptType.h"

namespace dh {
namespace {

constexpr int kDragFinger = 0;  // the first touch

// Code 2 marks a mistake in the script or a target that isn't there, as opposed to the 1 of a
// failed expect. Being noreturn, it lets parseBool(), body() and get() end in a call to it without
// a return value.
[[noreturn]] void bad(const std::string& what) { throw ScenarioError(2, what); }

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool number(const std::string& s, double& v) {
  // strtod on an empty string stops at the terminator, which the check below would take for a
  // fully read number.
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  // The whole word has to be consumed: "12" passes, "12px" leaves end on the 'p' and is refused.
  return *end == 0;
}

float toFloat(const std::string& s) {
  double v;
  if (!number(s, v)) bad("'" + s + "' is not a number");
  return static_cast<float>(v);
}

std::string fmt(float v) {
  char buf[32];
  // Nine significant digits are enough for a float to survive the trip through text and back. The
  // price is that 0.1f prints as 0.100000001, which compare() absorbs by narrowing both sides to
  // float.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}
std::string fmt(Vec3 v) { return fmt(v.x) + " " + fmt(v.y) + " " + fmt(v.z); }
std::string fmt(bool b) { return b ? "true" : "false"; }

bool parseBool(const std::string& s) {
  if (s == "true") return true;
  if (s == "false") return false;
  bad("'" + s + "' is not true or false");
}

std::vector<float> floats(const std::string& s, std::size_t n) {
  const auto w = words(s);
  // The count has to match exactly, so a vector given too few or too many parts is an error and
  // callers can index the result without checking.
  if (w.size() != n) bad("expected " + std::to_string(n) + " numbers, got '" + s + "'");
  std::vector<float> out;
  for (const auto& x : w) out.push_back(toFloat(x));
  return out;
}

// Compares as numbers when both sides (each word of them) read as numbers, as text otherwise.
bool compare(const std::string& actual, const std::string& op, const std::string& expected) {
  const auto a = words(actual), e = words(expected);
  // The two sides must have the same number of words to be compared as numbers. "1 2" against "1"
  // falls back to text, where == is simply false and an ordering such as < is an error.
  bool numeric = !a.empty() && a.size() == e.size();
  std::vector<double> av, ev;
  for (std::size_t i = 0; numeric && i < a.size(); ++i) {
    double x = 0, y = 0;
    numeric = number(a[i], x) && number(e[i], y);
    av.push_back(x);
    ev.push_back(y);
  }
  if (!numeric) {
    if (op == "==") return trim(actual) == trim(expected);
    if (op == "!=") return trim(actual) != trim(expected);
    bad("'" + op + "' needs numbers");
  }
  for (std::size_t i = 0; i < av.size(); ++i) {
    // Single precision on both sides, the way the game holds its numbers.
    const float x = static_cast<float>(av[i]), y = static_cast<float>(ev[i]);
    // Works on one pair of words at a time. All the operators but ~= use the narrowed floats; ~=
    // takes the doubles with an absolute tolerance of 1e-4, so 0.12345 ~= 0.1234 holds.
    bool ok;
    if (op == "==") ok = x == y;
    else if (op == "!=") ok = x != y;
    else if (op == "<") ok = x < y;
    else if (op == "<=") ok = x <= y;
    else if (op == ">") ok = x > y;
    else if (op == ">=") ok = x >= y;
    else if (op == "~=") ok = std::fabs(av[i] - ev[i]) <= 1e-4;
    else bad("unknown comparison '" + op + "'");
    // != needs just one differing pair, while the other operators need their relation to hold for
    // each pair. "1 2 3" != "1 2 4" skips two equal pairs and is true at the third.
    if (op == "!=") {
      if (ok) return true;
      continue;
    }
    if (!ok) return false;
  }
  // Reaching the end means no pair decided the matter: for != nothing differed, so it is false,
  // and for the rest nothing failed, so it is true.
  return op != "!=";
}

std::string valueText(const Value& v, Runtime& rt) {
  // The texts have the shape that set() reads back: parts separated by spaces, and a rotation as
  // three Euler angles instead of four quaternion parts. The exception is a reference, which only
  // tells "set" from "null" and not what it points to.
  return std::visit(
      [&](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) return fmt(x);
        else if constexpr (std::is_same_v<T, int>) return std::to_string(x);
        else if constexpr (std::is_same_v<T, float>) return fmt(x);
        else if constexpr (std::is_same_v<T, std::string>) return x;
        else if constexpr (std::is_same_v<T, Vec2>) return fmt(x.x) + " " + fmt(x.y);
        else if constexpr (std::is_same_v<T, Vec3>) return fmt(x);
        else if constexpr (std::is_same_v<T, Color>) return fmt(x.r) + " " + fmt(x.g) + " " + fmt(x.b) + " " + fmt(x.a);
        else if constexpr (std::is_same_v<T, Quat>) return fmt(quatToEuler(x));
        else return x ? "set" : "null";
      },
      v);
}

}  // namespace

// A resolved REF: an object, a component of some kind, or a script.
struct Scenario::Ref {
  // Borrowed pointers into the loaded scene, so a Ref must not be kept past a load. kind stays
  // Object unless the REF went through a field; component is filled only for a field that refers
  // to a component, and kind then says what type to cast it to.
  Object* object = nullptr;
  ValueKind kind = ValueKind::Object;
  void* component = nullptr;
  Script* script = nullptr;
};

Scenario::Scenario(Runtime& rt, std::ostream& out, UiHooks ui) : rt_(rt), out_(out), ui_(std::move(ui)) {}

namespace {

struct FieldTarget {
  Script* script = nullptr;
  const FieldInfo* field = nullptr;
  std::size_t index = 0;
  bool indexed = false;
};

// "Script.field", "Script.field[i]" or "OBJECT/Script.field[i]".
std::optional<FieldTarget> fieldTarget(Runtime& rt, const std::string& t) {
  std::string objectPath, rest = t;
  // The last slash separates the object from the field, since the object's path may hold slashes
  // itself. "Hall/Door/Lock.pins[2]" gives the path "Hall/Door" and the rest "Lock.pins[2]".
  if (const auto slash = t.rfind('/'); slash != std::string::npos) {
    objectPath = t.substr(0, slash);
    rest = t.substr(slash + 1);
  }
  const auto dot = rest.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const ScriptType* type = rt.scriptType(rest.substr(0, dot));
  // Not having the shape of a field is no error, because resolveRef() goes on to try the text as
  // an object's name. Once the part before the dot is a known script type the text is committed to
  // being a field, and later problems throw.
  if (!type) return std::nullopt;
  std::string name = rest.substr(dot + 1);
  FieldTarget ft;
  if (const auto br = name.find('['); br != std::string::npos) {
    if (name.back() != ']') bad("malformed index in '" + t + "'");
    // For "pins[2]" br is 4 and the size is 8 - 1 = 7, so this takes 7 - 4 - 2 = 1 character from
    // position 5: "2". An index that doesn't start with a number makes stoul throw, which run()
    // reports with code 2.
    ft.index = static_cast<std::size_t>(std::stoul(name.substr(br + 1, name.size() - br - 2)));
    ft.indexed = true;
    name = name.substr(0, br);
  }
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
  if (ft.field->isList && !ft.indexed) bad(t + " is a list: give an index");
  if (!ft.field->isList && ft.indexed) bad(t + " is not a list");
  // Applies to plain fields too, with index 0, so their length has to be at least 1 for them to be
  // reachable.
  if (ft.index >= ft.field->length(*ft.script))
    bad(t + ": index beyond the list's length " + std::to_string(ft.field->length(*ft.script)));
  return ft;
}

// A component is held as a bare pointer with no way back to its object, so this asks each object
// for its component of each kind and compares addresses. Script and Object references are not in
// the list because resolveRef() gets their object directly. A new component kind has to be added
// here, or REFs through such fields end up without an object.
Object* ownerOf(Runtime& rt, void* component) {
  for (auto& o : rt.objects()) {
    Object* p = o.get();
    for (ValueKind k : {ValueKind::Anim, ValueKind::Sound, ValueKind::Image, ValueKind::Text, ValueKind::Toggle,
                        ValueKind::Slider, ValueKind::Rect, ValueKind::Joystick, ValueKind::Mover, ValueKind::Body,
                        ValueKind::Hinge})
      if (ScriptHost::referent(*p, k, nullptr) == component) return p;
  }
  return nullptr;
}

}  // namespace

// Tries the forms in a fixed order: "tag:", "script:", a script field that holds a reference, and
// last an object's path or unique name. A name that also reads as a known script type and a dot is
// therefore taken as a field. It throws rather than return an empty Ref, but object can still be
// null when ownerOf() finds no owner for a component.
Scenario::Ref Scenario::resolveRef(const std::string& ref) {
  Ref r;
  if (ref.rfind("tag:", 0) == 0) {
    r.object = rt_.findByTag(ref.substr(4));
    if (!r.object) bad("no object tagged '" + ref.substr(4) + "'");
    return r;
  }
  if (ref.rfind("script:", 0) == 0) {
    const ScriptType* t = rt_.scriptType(ref.substr(7));
    if (!t) bad("no script type '" + ref.substr(7) + "'");
    r.script = rt_.findScript(*t);
    if (!r.script) bad("no " + t->name + " in the scene");
    r.object = static_cast<Object*>(&r.script->object());
    return r;
  }
  if (auto ft = fieldTarget(rt_, ref)) {
    // Has to come before the std::get below, which throws its own, less helpful error when the
    // value holds no pointer.
    if (!isReferenceKind(ft->field->kind)) bad(ref + " is not a reference");
    void* p = std::get<void*>(ft->field->get(*ft->script, ft->index));
    if (!p) bad(ref + " refers to nothing");
    r.kind = ft->field->kind;
    if (r.kind == ValueKind::Object) {
      // A void* may only be cast back to the type it was made from, so it goes to SceneObject
      // first; the second cast then makes whatever adjustment the step down to Object needs.
      r.object = static_cast<Object*>(static_cast<SceneObject*>(p));
    } else if (r.kind == ValueKind::Script) {
      r.script = static_cast<Script*>(p);
      r.object = static_cast<Object*>(&r.script->object());
    } else {
      r.component = p;
      r.object = ownerOf(rt_, p);
    }
    return r;
  }
  r.object = rt_.findObject(ref);
  if (!r.object) bad("no object '" + ref + "' (or its name is not unique)");
  return r;
}

namespace {

// A component named by the REF wins; otherwise the object's own one is fetched through the getter.
// Callers must pass component only when its kind matches T, since the cast from void* checks
// nothing. When the kinds differ they pass null, so "text:" on a field that refers to an Image
// reads the label on that image's object.
template <class T>
T* componentOf(const char* what, ValueKind kind, void* component, Object* o, T* (Object::*get)()) {
  T* c = nullptr;
  if (component) c = static_cast<T*>(component);
  else if (o) c = (o->*get)();
  if (!c) bad(std::string("the target has no ") + what);
  (void)kind;
  return c;
}

}  // namespace

std::string Scenario::get(const std::string& target) {
  if (target == "timescale") return fmt(rt_.timeScale());
  // Only the first colon splits, so the rest may be a REF with a prefix of its own:
  // "active:tag:Player" asks for "active" of "tag:Player". Without a colon the target is a script
  // field.
  const auto colon = target.find(':');
  const std::string kind = colon == std::string::npos ? "" : target.substr(0, colon);
  const std::string rest = colon == std::string::npos ? target : target.substr(colon + 1);
  if (kind == "pref") {
    const PrefsFile& p = rt_.prefsFile();
    if (!p.hasKey(rest)) return "0";
    const float f = p.getFloat(rest, 0);
    // A float can't hold every whole number above 16777216, so whole values are printed from
    // getInt() to keep their digits.
    return f == std::floor(f) ? std::to_string(p.getInt(rest, 0)) : fmt(f);
  }
  if (kind == "len") {
    auto ft = fieldTarget(rt_, rest + "[0]");
    return std::to_string(ft ? ft->field->length(*ft->script) : 0);
  }
  if (kind.empty()) {
    auto ft = fieldTarget(rt_, target);
    if (!ft) bad("unknown target '" + target + "'");
    return valueText(ft->field->get(*ft->script, ft->index), rt_);
  }
  if (kind == "flag") {
    // Splits at the last slash because the REF may be a path: "flag:Hall/Door/open" reads flag
    // "open" on "Hall/Door".
    const auto slash = rest.rfind('/');
    if (slash == std::string::npos) bad("flag:REF/FLAG needs a flag name");
    Ref r = resolveRef(rest.substr(0, slash));
    return fmt(componentOf("animation controller", r.kind, r.kind == ValueKind::Anim ? r.component : nullptr, r.object,
                           &Object::anim)->flag(rest.substr(slash + 1)));
  }
  Ref r = resolveRef(rest);
  auto comp = [&](ValueKind k) { return r.kind == k ? r.component : nullptr; };
  if (kind == "active") {
    if (!r.object) bad("no object for '" + rest + "'");
    // This is the object's own switch, not activeInHierarchy(), which Runtime uses to decide
    // whether a script is in play.
    return fmt(r.object->activeSelf());
  }
  if (kind == "enabled") {
    // What is asked about goes from the most specific to the least: a script, then the component
    // the REF named, then the object's animator, sound and image, in that order. set() keeps the
    // same order, so that both address the same thing; change them together.
    if (r.script) return fmt(r.script->enabled());
    if (auto* a = static_cast<AnimController*>(comp(ValueKind::Anim))) return fmt(a->enabled());
    if (auto* s = static_cast<SoundSource*>(comp(ValueKind::Sound))) return fmt(s->enabled());
    if (auto* i = static_cast<Image*>(comp(ValueKind::Image))) return fmt(i->enabled());
    if (r.object && r.object->anim()) return fmt(r.object->anim()->enabled());
    if (r.object && r.object->sound()) return fmt(r.object->sound()->enabled());
    if (r.object && r.object->image()) return fmt(r.object->image()->enabled());
    bad("'" + rest + "' has nothing that can be enabled");
  }
  if (kind == "text") return componentOf("text label", r.kind, comp(ValueKind::Text), r.object, &Object::text)->text();
  if (kind == "playing") return fmt(componentOf("sound source", r.kind, comp(ValueKind::Sound), r.object, &Object::sound)->isPlaying());
  if (kind == "muted") return fmt(componentOf("sound source", r.kind, comp(ValueKind::Sound), r.object, &Object::sound)->muted());
  if (kind == "pitch") return fmt(componentOf("sound source", r.kind, comp(ValueKind::Sound), r.object, &Object::sound)->pitch());
  if (kind == "color") {
    const Color c = componentOf("image", r.kind, comp(ValueKind::Image), r.object, &Object::image)->color();
    return fmt(c.r) + " " + fmt(c.g) + " " + fmt(c.b) + " " + fmt(c.a);
  }
  if (kind == "state") return componentOf("animation controller", r.kind, comp(ValueKind::Anim), r.object, &Object::anim)->currentState();
  if (kind == "pos" || kind == "rot") {
    if (!r.object) bad("no object for '" + rest + "'");
    return kind == "pos" ? fmt(r.object->position()) : fmt(r.object->eulerAngles());
  }
  bad("unknown target kind '" + kind + "'");
}

void Scenario::set(const std::string& target, const std::string& value) {
  if (target == "timescale") return rt_.setTimeScale(toFloat(value));
  const auto colon = target.find(':');
  const std::string kind = colon == std::string::npos ? "" : target.substr(0, colon);
  const std::string rest = colon == std::string::npos ? target : target.substr(colon + 1);
  if (kind.empty()) {
    auto ft = fieldTarget(rt_, target);
    if (!ft) bad("unknown target '" + target + "'");
    const FieldInfo& f = *ft->field;
    Value v;
    switch (f.kind) {
      case ValueKind::Bool: v = parseBool(value); break;
      // lround rounds halves away from zero, so "2.5" is stored as 3 and "-2.5" as -3.
      case ValueKind::Int: v = static_cast<int>(std::lround(toFloat(value))); break;
      case ValueKind::Float: v = toFloat(value); break;
      case ValueKind::String: v = value; break;
      case ValueKind::Vec2: { auto x = floats(value, 2); v = Vec2(x[0], x[1]); break; }
      case ValueKind::Vec3: { auto x = floats(value, 3); v = Vec3(x[0], x[1], x[2]); break; }
      case ValueKind::Color: { auto x = floats(value, 4); v = Color{x[0], x[1], x[2], x[3]}; break; }
      case ValueKind::Quat: { auto x = floats(value, 3); v = eulerToQuat({x[0], x[1], x[2]}); break; }
      // The reference kinds end up here. The value names an object, and what gets stored is the
      // part of it that fits the field's kind, or a script of the field's declared type.
      default: {
        // The cast picks the pointer alternative of Value; a bare nullptr doesn't have that type.
        if (value == "null") { v = static_cast<void*>(nullptr); break; }
        Object* o = rt_.findObject(value);
        if (!o) bad("no object '" + value + "'");
        void* p = ScriptHost::referent(*o, f.kind, f.scriptType());
        if (!p) bad("'" + value + "' has no " + kindName(f.kind));
        v = p;
      }
    }
    f.set(*ft->script, ft->index, v);
    return;
  }
  if (kind == "pref") {
    double d;
    if (!number(value, d)) bad("a preference is a number");
    // The way the number is written decides how it is stored: "3" as an int, "3.0" and "3e2" as
    // floats.
    if (value.find_first_of(".eE") == std::string::npos) rt_.prefsFile().setInt(rest, static_cast<int>(d));
    else rt_.prefsFile().setFloat(rest, static_cast<float>(d));
    return;
  }
  Ref r = resolveRef(rest);
  if (kind == "active") {
    if (!r.object) bad("no object for '" + rest + "'");
    return r.object->setActive(parseBool(value));
  }
  if (kind == "enabled") {
    const bool on = parseBool(value);
    if (r.script) return r.script->setEnabled(on);
    if (r.kind == ValueKind::Anim) return static_cast<AnimController*>(r.component)->setEnabled(on);
    if (r.kind == ValueKind::Sound) return static_cast<SoundSource*>(r.component)->setEnabled(on);
    if (r.kind == ValueKind::Image) return static_cast<Image*>(r.component)->setEnabled(on);
    if (r.object && r.object->anim()) return r.object->anim()->setEnabled(on);
    if (r.object && r.object->sound()) return r.object->sound()->setEnabled(on);
    if (r.object && r.object->image()) return r.object->image()->setEnabled(on);
    bad("'" + rest + "' has nothing that can be enabled");
  }
  if (kind == "pos" || kind == "rot") {
    if (!r.object) bad("no object for '" + rest + "'");
    auto x = floats(value, 3);
    if (kind == "pos") r.object->setPosition({x[0], x[1], x[2]});
    else r.object->setRotation(eulerToQuat({x[0], x[1], x[2]}));
    return;
  }
  bad("'" + kind + ":' targets cannot be set");
}

Object* Scenario::body() {
  for (auto& o : rt_.objects())
    if (o->moverDesc) return o.get();
  bad("the scene has no body with a character mover");
}

// The finger is touch 0: pressed on the centre of the field's rectangle, moved before every frame.
void Scenario::drag(float dx, float dy, const std::string& ref) {
  if (!ui_.pointer || !ui_.rectCentre) bad("drag needs the UI");
  // A zero drag is how a script lifts the finger; there is no separate command for it.
  if (dx == 0 && dy == 0) return lift();
  drag_ = {dx, dy};
  // With the finger already down only the step changes: no second press is sent, and the REF is
  // not looked at.
  if (finger_) return;
  Ref r = resolveRef(ref);
  // If there is no rectangle finger_ stays empty, so the error leaves no half-made press behind.
  // The press itself goes out at once, not with the next frame.
  finger_ = ui_.rectCentre(*r.object);
  if (!finger_) bad("'" + ref + "' has no screen rectangle to press on");
  ui_.pointer(UiHooks::Phase::Down, kDragFinger, *finger_);
}

void Scenario::lift() {
  // Released where the last move left it, not where it was pressed. drag() checked the pointer
  // hook before setting finger_, so the hook needs no check here.
  if (finger_) ui_.pointer(UiHooks::Phase::Up, kDragFinger, *finger_);
  finger_.reset();
  drag_ = {0, 0};
}

void Scenario::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    // The move comes first so that the frame already sees it. The step is per frame: after "drag 5
    // 0", "frames 10" carries the finger 50 along x.
    if (finger_) {
      *finger_ += drag_;
      ui_.pointer(UiHooks::Phase::Move, kDragFinger, *finger_);
    }
    rt_.frame(dt);
    // Stops in the middle of the count, since no frame should run after the game has quit.
    if (rt_.quitRequested()) return;
  }
}

bool Scenario::runLine(const std::string& raw, int number) {
  // A '#' makes a comment only as the first character after any blanks. Further on it belongs to
  // the arguments, so a note after an expected value would become part of that value.
  const std::string line = trim(raw.substr(0, raw.find('#') == 0 ? 0 : raw.size()));
  if (line.empty() || line[0] == '#') return false;
  const auto w = words(line);
  const std::string& cmd = w[0];
  // Gives the text after the first nWords words with its inner spacing kept, which joining the
  // split words would lose. "press Big Red Button" with 1 gives "Big Red Button". Commands that
  // use it for a REF accept names with spaces; those that use w[i] don't.
  const auto restAfter = [&](std::size_t nWords) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < nWords; ++i) {
      pos = line.find_first_not_of(" \t", pos);
      pos = line.find_first_of(" \t", pos);
    }
    return pos == std::string::npos ? std::string() : trim(line.substr(pos));
  };
  // The count includes the command itself, so need(3) asks for two arguments.
  const auto need = [&](std::size_t n) {
    if (w.size() < n) bad("'" + cmd + "' needs more arguments");
  };
  if (cmd == "pref") {
    need(2);
    if (w[1] == "clear") return rt_.prefsFile().clear(), false;
    need(4);
    if (w[1] == "int") rt_.prefsFile().setInt(w[2], static_cast<int>(std::lround(toFloat(w[3]))));
    else if (w[1] == "float") rt_.prefsFile().setFloat(w[2], toFloat(w[3]));
    else bad("pref int|float KEY VALUE, or pref clear");
  } else if (cmd == "load") {
    // The finger is resting on an object of the scene about to be let go, so it is released while
    // that object still exists.
    if (finger_) lift();
    rt_.load();
  } else if (cmd == "frames") {
    need(2);
    frames(static_cast<int>(toFloat(w[1])), w.size() > 2 ? toFloat(w[2]) : 1.0f / 60.0f);
  } else if (cmd == "call") {
    need(2);
    const auto dot = w[1].find('.');
    const ScriptType* t = dot == std::string::npos ? nullptr : rt_.scriptType(w[1].substr(0, dot));
    if (!t) bad("call Script.Operation");
    // Both halves of the name are checked before the call, so a misspelt one ends the run with an
    // error naming it.
    if (!t->operation(w[1].substr(dot + 1))) bad(t->name + " has no operation '" + w[1].substr(dot + 1) + "'");
    Script* s = rt_.findScript(*t);
    if (!s) bad("no " + t->name + " in the scene");
    rt_.runOperation(*s, w[1].substr(dot + 1));
  } else if (cmd == "press") {
    need(2);
    Ref r = resolveRef(restAfter(1));
    if (!ui_.press) bad("press needs the UI");
    if (!ui_.press(*r.object)) bad("'" + restAfter(1) + "' is not a button");
  } else if (cmd == "set") {
    need(3);
    set(w[1], restAfter(2));
  } else if (cmd == "get") {
    need(2);
    out_ << w[1] << " = " << get(w[1]) << '\n';
  } else if (cmd == "expect") {
    // At least one word must follow the operator, so an empty text can't be expected this way.
    need(4);
    const std::string actual = get(w[1]);
    const std::string expected = restAfter(3);
    if (!compare(actual, w[2], expected))
      throw ScenarioError(1, "line " + std::to_string(number) + ": " + line + "\n  " + w[1] + " is '" + actual +
                                 "', expected " + w[2] + " '" + expected + "'");
  } else if (cmd == "ray") {
    need(2);
    if (w[1] == "none") rt_.setRayOverride(Runtime::RayOverride{});
    else if (w[1] == "physics") rt_.setRayOverride(std::nullopt);
    else {
      need(3);
      Ref r = resolveRef(w[1]);
      rt_.setRayOverride(Runtime::RayOverride{r.object, toFloat(w[2])});
    }
  } else if (cmd == "joystick") {
    need(3);
    Object* stick = nullptr;
    for (auto& o : rt_.objects())
      if (o->joystick()) { stick = o.get(); break; }
    if (!stick || !ui_.setJoystick) bad("the scene has no joystick");
    ui_.setJoystick(*stick, toFloat(w[1]), toFloat(w[2]));
  } else if (cmd == "drag") {
    need(3);
    drag(toFloat(w[1]), toFloat(w[2]), w.size() > 3 ? w[3] : "script:FixedTouchField");
  } else if (cmd == "teleport") {
    need(2);
    Object* b = body();
    // Three or more words after the command are coordinates, fewer are a REF. An object whose name
    // has three words has to be reached through another form, such as its tag.
    if (w.size() >= 4) b->setPosition({toFloat(w[1]), toFloat(w[2]), toFloat(w[3])});
    else b->setPosition(resolveRef(restAfter(1)).object->position());
  } else if (cmd == "aim") {
    need(2);
    Object* target = resolveRef(restAfter(1)).object;
    Object* b = body();
    auto* cam = static_cast<Object*>(rt_.mainCamera());
    if (!target || !cam) bad("aim needs a target and a main camera");
    const Vec3 to = target->position() - cam->position();
    // Yaw is 0 along +z and grows towards +x. A target one unit along x and one unit up gives
    // atan2(1, 0) = 90 degrees here and atan2(-1, 1) = -45 below, where a negative pitch looks up.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    // The turn is shared out: yaw to the body, pitch to the camera's local rotation. That aims
    // right only when the camera rides on the body and takes its yaw from there. Any earlier tilt
    // of the body is overwritten.
    b->setRotation(eulerToQuat({0, yaw, 0}));
    cam->setLocalRotation(eulerToQuat({pitch, 0, 0}));
    // A look script that owns the camera's pitch keeps it in a field: point that one too.
    for (auto& s : cam->scripts())
      if (const FieldInfo* f = s->scriptType().field("XRotation"); f && f->kind == ValueKind::Float)
        f->set(*s, 0, pitch);
  } else if (cmd == "contact") {
    need(3);
    Ref a = resolveRef(w[1]), b = resolveRef(w[2]);
    // One side only, and at once: the first REF receives the contact, the second is the other
    // party. Swap them in a second line to tell the other object as well.
    rt_.deliverContact(*a.object, *b.object);
  } else {
    bad("unknown command '" + cmd + "'");
  }
  // Asked after whichever command got this far, so a quit set off by a call or a press ends the
  // run just like one during frames.
  return rt_.quitRequested();
}

int Scenario::run(std::istream& in, const std::string& name) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank lines and comments count too, so the number matches the line in the script.
    ++number;
    try {
      if (runLine(line, number)) {
        out_ << name << ": the game quit at line " << number << '\n';
        // A quit counts as success and the remaining lines are not run, expectations among them.
        return 0;
      }
    } catch (const ScenarioError& e) {
      std::cerr << name << ":" << number << ": " << e.what() << '\n';
      return e.code;
    } catch (const std::exception& e) {
      // Takes what was not thrown by bad() or expect, such as stoul's error on a malformed index,
      // and ends the run with the same code as a script error.
      std::cerr << name << ":" << number << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace dh
