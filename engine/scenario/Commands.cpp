/*
 * Turns one parsed script line into calls on the runtime, the UI hooks, the pointers and the fixed
 * ray. A constant table pairs each command name with its word limits, help text and handler. The
 * parser finds the name there and checks the word count before anything runs, so a handler may
 * index `l.args` up to its row's minimum unchecked. Handlers report a line they cannot run through
 * `bad`, which throws code 2; `expect` alone throws code 1 itself. The reference text is printed
 * from the same table, followed by the targets.
 */
#include "engine/scenario/Commands.h"

#include <cmath>
#include <sstream>

#include "engine/scenario/Parse.h"
#include "engine/scenario/Scenario.h"
#include "engine/scenario/Targets.h"
#include "engine/scenario/Values.h"

namespace dh {
namespace {

using scenario::bad;
using scenario::Pointers;
using scenario::resolveRef;
using scenario::toFloat;

// A run of frames may cover hours of game time, no more.
constexpr std::int64_t kMaxFrames = 1'000'000;
constexpr float kMaxFrameSeconds = 3600;

// The words from `from` on, as one text: a name or value given with or without quotes.
std::string rest(const ScenarioLine& l, std::size_t from) {
  // Words are joined by single spaces: a bare `Front   Door` comes back as `Front Door`, while a
  // quoted stretch is one word and keeps its own spacing. Empty when `from` is past the last word.
  std::string out;
  for (std::size_t i = from; i < l.args.size(); ++i) out += (i > from ? " " : "") + l.args[i];
  return out;
}

// `resolveRef` throws for names it cannot find, so the check here catches the remaining case: a
// field that refers to a component for which no owning object was found.
Object& objectOf(Runtime& rt, const std::string& ref) {
  Object* o = resolveRef(rt, ref).object;
  if (!o) bad("'" + ref + "' is no object");
  return *o;
}

// The first object in the runtime's order wins. `teleport` and `aim` share this choice, so both
// move the same body.
Object& body(Runtime& rt) {
  for (auto& o : rt.objects())
    if (o->moverDesc) return *o;
  bad("the scene has no body with a character mover");
}

// The hook is tested before it is called because a scenario may run with no UI at all. An empty
// answer from it means the object has no rectangle, which is a separate error.
Vec2 centreOf(Scenario& s, const std::string& ref) {
  if (!s.ui().rectCentre) bad("pointers need the UI");
  const auto at = s.ui().rectCentre(objectOf(s.runtime(), ref));
  if (!at) bad("'" + ref + "' has no screen rectangle to press on");
  return *at;
}

// Lets `teleport` tell coordinates from an object name made of several words. The value read is
// thrown away, and with no words left to test the answer is true.
bool allNumbers(const ScenarioLine& l, std::size_t from) {
  double v;
  for (std::size_t i = from; i < l.args.size(); ++i)
    if (!scenario::readNumber(l.args[i], v)) return false;
  return true;
}

// The table allows one to three words for every form, so each branch tests its exact count; `pref
// int KEY`, with two, falls through to the usage error.
void pref(Scenario& s, const ScenarioLine& l) {
  PrefsFile& p = s.runtime().prefsFile();
  const auto& a = l.args;
  if (a.size() == 1 && a[0] == "clear") return p.clear();
  if (a.size() == 3 && a[0] == "int") return p.setInt(a[1], scenario::toInt(a[2]));
  if (a.size() == 3 && a[0] == "float") return p.setFloat(a[1], toFloat(a[2]));
  bad("pref int|float KEY VALUE, or pref clear");
}

void load(Scenario& s, const ScenarioLine&) {
  // Lifting comes before the load, so that each Up is sent while the scene that got the Down still
  // stands, and no pointer stays recorded as held in the new one.
  s.pointers().upAll();
  s.runtime().load();
}

void frames(Scenario& s, const ScenarioLine& l) {
  // The range check also makes the later cast to `long` lossless where `long` has 32 bits. At the
  // default 1/60 s the largest count covers about 16,667 s, or 4.6 hours.
  const auto n = scenario::toWhole(l.args[0], 0, kMaxFrames, "the frame count");
  const float dt =
      l.args.size() > 1 ? scenario::toFloatIn(l.args[1], 0, kMaxFrameSeconds, "the frame time") : 1.0f / 60;
  s.frames(static_cast<long>(n), dt);
}

// Splits at the first dot: `Door.Open` looks up the script type `Door` and its operation `Open`.
// Type, operation and live script are checked in that order, so a misspelt operation is reported
// even when the scene holds no such script.
void call(Scenario& s, const ScenarioLine& l) {
  Runtime& rt = s.runtime();
  const std::string& what = l.args[0];
  const auto dot = what.find('.');
  // A word without a dot gives no type, so it ends in the same error as an unknown script name.
  const ScriptType* t = dot == std::string::npos ? nullptr : rt.scriptType(what.substr(0, dot));
  if (!t) bad("call Script.Operation");
  const std::string op = what.substr(dot + 1);
  if (!t->operation(op)) bad(t->name + " has no operation '" + op + "'");
  Script* script = rt.findScript(*t);
  if (!script) bad("no " + t->name + " in the scene");
  rt.runOperation(*script, op);
}

void press(Scenario& s, const ScenarioLine& l) {
  const std::string ref = rest(l, 0);
  Object& o = objectOf(s.runtime(), ref);
  if (!s.ui().press) bad("press needs the UI");
  // Asked before the press, since the press itself may hide or show objects. Without the hook the
  // object counts as shown and no warning is printed.
  const bool shown = !s.ui().shown || s.ui().shown(o);
  if (!s.ui().press(o)) bad("'" + ref + "' is not a button");
  // Pressing something hidden is a warning, not a failure: the script goes on with its next line.
  if (!shown) s.err() << s.where(l) << ": press " << ref << ": it is not shown, so nothing was pressed\n";
}

// The words after the target are joined again, so `set pos:Door 1 2 3` passes `1 2 3` as one
// value.
void set(Scenario& s, const ScenarioLine& l) { s.set(l.args[0], rest(l, 1)); }

void get(Scenario& s, const ScenarioLine& l) { s.out() << l.args[0] << " = " << s.get(l.args[0]) << '\n'; }

void expect(Scenario& s, const ScenarioLine& l) {
  const std::string& target = l.args[0];
  const std::string& op = l.args[1];
  // A misspelt comparison is a malformed line (code 2) and must not look like an expectation that
  // failed (code 1).
  if (!scenario::isComparison(op)) bad("unknown comparison '" + op + "'");
  const std::string actual = s.get(target);
  const std::string expected = rest(l, 2);
  if (!scenario::compare(actual, op, expected))
    throw ScenarioError(1, "line " + std::to_string(l.number) + ": " + l.text + "\n  " + target + " is '" + actual +
                               "', expected " + op + " '" + expected + "'");
}

// The one-word forms are matched together with their count, so `ray none 5` still means an object
// called `none` at distance 5. REF is a single word here: a name with spaces needs quotes.
void ray(Scenario& s, const ScenarioLine& l) {
  Runtime& rt = s.runtime();
  const std::string& what = l.args[0];
  if (l.args.size() == 1 && what == "none") return s.fixedRay().none();
  if (l.args.size() == 1 && what == "physics") return s.fixedRay().letThrough();
  if (l.args.size() != 2) bad("ray REF DISTANCE, ray none or ray physics");
  Object& o = objectOf(rt, what);
  s.fixedRay().hit(o, scenario::toFloatIn(l.args[1], 0, 1e6f, "the distance"));
}

void joystick(Scenario& s, const ScenarioLine& l) {
  Object* stick = nullptr;
  for (auto& o : s.runtime().objects())
    if (o->joystick()) {
      stick = o.get();
      break;
    }
  // One error serves both cases: no object carries a joystick, or the UI gave no hook to move it
  // with.
  if (!stick || !s.ui().setJoystick) bad("the scene has no joystick");
  s.ui().setJoystick(*stick, toFloat(l.args[0]), toFloat(l.args[1]));
}

void drag(Scenario& s, const ScenarioLine& l) {
  if (!s.ui().pointer || !s.ui().rectCentre) bad("drag needs the UI");
  const Vec2 step{toFloat(l.args[0]), toFloat(l.args[1])};
  Pointers& p = s.pointers();
  // A zero step lets go. The test for a finger that is down makes a second `drag 0 0` harmless,
  // where `Pointers::up` would throw.
  if (step == Vec2(0, 0)) {
    if (p.isDown(Pointers::kDragFinger)) p.up(Pointers::kDragFinger);
    return;
  }
  if (l.args.size() < 3 && s.look().dragScript.empty()) bad("drag needs a target: the game names no look field");
  const std::string ref = l.args.size() > 2 ? l.args[2] : "script:" + s.look().dragScript;
  // With the finger already down only its step changes: the target is not looked up, and the zero
  // start is a filler that `Pointers::drag` ignores. To start from another rectangle, lift with
  // `drag 0 0` first.
  p.drag(step, p.isDown(Pointers::kDragFinger) ? Vec2(0, 0) : centreOf(s, ref));
}

void pointer(Scenario& s, const ScenarioLine& l) {
  const std::string& who = l.args[0];
  // The mouse has its own word because its id, -1, lies outside the 0 to 9 that a number may name.
  const int id =
      who == "mouse" ? Pointers::kMouse : static_cast<int>(scenario::toWhole(who, 0, Pointers::kMaxTouch, "the touch"));
  const std::string& phase = l.args[1];
  Pointers& p = s.pointers();
  if (phase == "up") {
    // Lifting takes no place: the Up is sent where the pointer was last put.
    if (l.args.size() != 2) bad("pointer ID up takes nothing more");
    return p.up(id);
  }
  if (phase != "down" && phase != "move") bad("pointer ID down|move|up");
  Vec2 at;
  // The word count picks the form: four words end in X Y, three in a REF whose centre is used.
  if (l.args.size() == 4) at = {toFloat(l.args[2]), toFloat(l.args[3])};
  else if (l.args.size() == 3) at = centreOf(s, l.args[2]);
  else bad("pointer ID " + phase + " X Y, or pointer ID " + phase + " REF");
  if (phase == "down") p.down(id, at);
  else p.move(id, at);
}

void sound(Scenario& s, const ScenarioLine& l) {
  SoundSource& src = scenario::soundOf(resolveRef(s.runtime(), l.args[0]));
  const std::string& what = l.args[1];
  if (what == "play") src.play();
  else if (what == "stop") src.stop();
  else if (what == "pause") src.pause();
  else if (what == "unpause") src.unPause();
  else bad("sound REF play|stop|pause|unpause");
}

void teleport(Scenario& s, const ScenarioLine& l) {
  Runtime& rt = s.runtime();
  Object& b = body(rt);
  // Exactly three numbers make a point. Anything else is joined into one name, so `teleport Front
  // Door Mat` looks for an object called `Front Door Mat`.
  if (l.args.size() == 3 && allNumbers(l, 0))
    b.setPosition({toFloat(l.args[0]), toFloat(l.args[1]), toFloat(l.args[2])});
  else b.setPosition(objectOf(rt, rest(l, 0)).position());
}

// Splits the direction to the target in two: the body takes the yaw and the camera, in its local
// rotation, the pitch.
void aim(Scenario& s, const ScenarioLine& l) {
  Runtime& rt = s.runtime();
  Object& target = objectOf(rt, rest(l, 0));
  Object& b = body(rt);
  auto* cam = static_cast<Object*>(rt.mainCamera());
  if (!cam) bad("aim needs a main camera");
  const Vec3 to = target.position() - cam->position();
  // Yaw is measured from +Z towards +X: an offset of (1, 0, 1) gives 45 degrees.
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  // Pitch is positive downwards, hence the minus sign: an offset of (0, -2, 2) gives 45 degrees.
  // The square root is the level distance, so the pitch does not depend on the yaw.
  const float pitch = glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)));
  b.setRotation(eulerToQuat({0, yaw, 0}));
  cam->setLocalRotation(eulerToQuat({pitch, 0, 0}));
  // A look script that owns the camera's pitch keeps it in a field: point that one too.
  const std::string& pitchField = s.look().pitchField;
  // Scripts on the camera that lack the named field, or hold it as something other than a Float,
  // are left alone; with no field named, no script is touched.
  for (auto& script : cam->scripts())
    if (const FieldInfo* f = pitchField.empty() ? nullptr : script->scriptType().field(pitchField);
        f && f->kind == ValueKind::Float)
      f->set(*script, 0, pitch);
}

void contact(Scenario& s, const ScenarioLine& l) {
  Runtime& rt = s.runtime();
  rt.deliverContact(objectOf(rt, l.args[0]), objectOf(rt, l.args[1]));
}

constexpr std::size_t kRest = ScenarioCommand::kRest;

// clang-format off
constexpr ScenarioCommand kCommands[] = {
    {"load", "", 0, 0, "Loads the scene (again), as the game does at start and on every reload. Lifts every pointer first, and a "
     "view ray fixed on an object meets the physics world again.",
     load},
    {"frames", "N [DT]", 1, 2,
     "Runs N frames (0 to 1000000) of DT seconds of real time each (0 to 3600; 1/60 when not given). Stops early when "
     "the game quits.",
     frames},
    {"pref", "clear | int KEY VALUE | float KEY VALUE", 1, 3,
     "Empties the preference store, or stores one preference (an integer is rounded and must fit 32 bits).", pref},
    {"set", "TARGET VALUE...", 2, kRest, "Sets a target (see the targets below). The rest of the line is the value.",
     set},
    {"get", "TARGET", 1, 1, "Prints `TARGET = VALUE` on standard output.", get},
    {"expect", "TARGET OP VALUE...", 3, kRest,
     "Compares a target with a value; the script stops with exit code 1 when it does not hold. OP is `==`, `!=`, `<`, "
     "`<=`, `>`, `>=` or `~=` (within 0.0001). When both sides read as the same number of numbers they are compared "
     "as single-precision numbers, word by word; otherwise as text (only `==` and `!=`). `\"\"` is the empty text.",
     expect},
    {"call", "Script.Operation", 1, 1, "Runs an operation of the first script of that type, as a button would.", call},
    {"press", "REF", 1, kRest,
     "Presses a button or flips a toggle, as a tap on it would. One that is not shown does nothing, and the runner says "
     "so on standard error.",
     press},
    {"joystick", "H V", 2, 2, "Holds the scene's first joystick at these values (inside the unit circle); `0 0` lets go.",
     joystick},
    {"drag", "DX DY [REF]", 2, 3,
     "Puts touch 0 down on the centre of REF's rectangle (the touch field when not given) and moves it by DX DY pixels "
     "before every frame; `drag 0 0` lifts it.",
     drag},
    {"pointer", "ID down|move X Y | ID down|move REF | ID up", 2, 4,
     "Drives one pointer in screen pixels, or to the centre of REF's rectangle: ID is a touch 0 to 9 or `mouse`. A "
     "touch must be down to move or lift; the mouse moves whether pressed or not. Touch 0 is the one `drag` moves.",
     pointer},
    {"ray", "REF DISTANCE | none | physics", 1, 2,
     "Fixes what the view ray (every ray cast through the runtime) meets: REF at DISTANCE metres (a ray shorter than "
     "that meets nothing) until its scene is loaded again, by `load` or by the game, nothing at all, or the physics "
     "world again.",
     ray},
    {"sound", "REF play|stop|pause|unpause", 2, 2, "Plays, stops, pauses or resumes a sound source.", sound},
    {"teleport", "X Y Z | REF", 1, kRest, "Moves the body with the character mover to a point or to an object's position.",
     teleport},
    {"aim", "REF", 1, kRest, "Turns the body and its main camera so that the camera looks at REF's position.", aim},
    {"contact", "REF REF", 2, 2, "Delivers a contact between two objects, to the scripts of the first.", contact},
};
// clang-format on

}  // namespace

// The table has static storage, so this span and the pointers from `findScenarioCommand` stay
// valid while the program runs.
std::span<const ScenarioCommand> scenarioCommands() { return kCommands; }

// Names match exactly, case included. Null means there is no such command, which the parser turns
// into an error.
const ScenarioCommand* findScenarioCommand(std::string_view name) {
  for (const ScenarioCommand& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// Rows are printed in table order, so moving a row changes the text just as editing its help does.
std::string scenarioReference() {
  std::ostringstream out;
  out << "### Commands\n\n";
  for (const ScenarioCommand& c : kCommands) {
    out << "- `" << c.name << (c.usage.empty() ? "" : " ") << c.usage << "` — " << c.help << '\n';
  }
  out << "\n### Targets\n\n";
  for (const scenario::TargetInfo& t : scenario::targetInfos())
    out << "- `" << t.form << "`" << (t.settable ? " (read and set)" : " (read)") << " — " << t.help << '\n';
  return out.str();
}

}  // namespace dh
