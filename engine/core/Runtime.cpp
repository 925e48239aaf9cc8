/*
 * Loads a scene and drives it frame by frame, calling subsystems and scripts in a fixed order.
 * load() attaches the subsystems, creates the scripts and starts those in play; frame() then runs
 * contacts, updates, scheduled work and animation between two rounds of subsystem calls. Script
 * callbacks go through runStep(), so a Fault ends one step and not the frame. The lookup tables
 * hold plain pointers into objects_, so unload() empties them along with it. activationChanging()
 * and activationChanged() work as a pair around each change of an object's shown flag.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Animation.h"
#include "engine/core/InputState.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/ScriptHost.h"
#include "engine/sys/Sys.h"
#include "engine/sys/WebAddress.h"

namespace dh {

Runtime::Runtime(const std::vector<const ScriptType*>& types, Options options)
    : types_(types),
      options_(std::move(options)),
      prefs_(options_.prefsPath),
      rng_(options_.seed),
      ownInput_(std::make_unique<InputState>()),
      input_(ownInput_.get()) {
  // Scheduled work runs through runStep() as well, so a Fault in a routine is reported like one in
  // update().
  scheduler_ = std::make_unique<Scheduler>(
      [this](Script& s, const char* step, const std::function<void()>& fn) { runStep(s, step, fn); });
}

// Gives the same teardown order at exit as between scenes, instead of leaving it to the order of
// the members.
Runtime::~Runtime() { unload(); }

const ScriptType* Runtime::scriptType(const std::string& name) const {
  for (const ScriptType* t : types_)
    if (plainName(t->name) == plainName(name)) return t;
  return nullptr;
}

void Runtime::unload() {
  ++scenesUnloaded_;
  // Scheduled work, contacts and lists refer to scripts and objects, so they go first.
  scheduler_->clear();
  contacts_.clear();
  soundsStarted_.clear();
  order_.clear();
  byType_.clear();
  for (auto& o : objects_) o->scripts().clear();  // scripts go before the components they refer to
  // Subsystems let go while the objects still exist; objects_ is freed just after.
  for (auto& s : subsystems_) s->detachAll();
  objects_.clear();
  floors_.reset();
  byName_.clear();
  mainCameras_.clear();
  animated_.clear();
}

void Runtime::load() {
  // The old scene goes before the new file is parsed, so a file that fails to parse leaves no
  // scene loaded.
  unload();
  LoadedScene scene = parseScene(options_.scenePath, types_, this);
  SceneParts parts{scene.file, {}, std::move(scene.extra)};
  for (auto& o : scene.objects) parts.objects.push_back(o.get());
  // A subsystem's authoring error names the object and key; the file is added here.
  const auto eachSubsystem = [&](const std::function<void(Subsystem&)>& step) {
    for (auto& s : subsystems_) {
      try {
        step(*s);
      } catch (const SceneError&) {
        throw;
      } catch (const std::exception& e) {
        throw SceneError(scene.file + ": " + e.what());
      }
    }
  };
  // Nothing stays attached to a scene that failed to load.
  try {
    eachSubsystem([&](Subsystem& s) { s.attach(parts); });
    // Creation (and update) order: the scene's `order`, then scene order.
    std::vector<std::pair<Script*, int>> created = createScripts(scene, *this);
    // Equal orders keep their sequence: A, B and C with orders 0, -1 and 0 run as B, A, C.
    std::stable_sort(created.begin(), created.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The move hands over ownership without moving the objects themselves, so the pointers given
    // out in parts stay good.
    objects_ = std::move(scene.objects);
    floors_ = scene.floors;
    for (auto& o : objects_) {
      byName_.emplace(o->name(), o.get());
      if (o->camera && o->camera->main) mainCameras_.push_back(o.get());
      if (o->animImpl()) animated_.push_back(o.get());
    }
    for (const auto& [script, order] : created) order_.push_back(script);
    // Filled in scene order, not in the sorted order of order_; findScript() and findScripts()
    // answer in this order.
    for (auto& o : objects_)
      for (auto& s : o->scripts()) byType_[&s->scriptType()].push_back(s.get());
    // Comes after the tables are filled, so a subsystem can look up objects and scripts here.
    eachSubsystem([](Subsystem& s) { s.scriptsCreated(); });
  } catch (const SceneError&) {
    // If the failure came before objects_ took over, the objects still live in the local scene,
    // which outlasts this call, so the subsystems detach from living objects.
    unload();
    throw;
  }

  timeScale_ = 1;
  dt_ = realDt_ = gameTime_ = 0;
  reloadRequested_ = false;
  // Starting one script may show or enable another, which starts that one at once; the created
  // test keeps it from being enabled a second time here.
  for (Script* s : order_)
    if (s->enabled() && inPlay(*s) && !ScriptHost::created(*s)) startAndEnable(*s);
}

void Runtime::startAndEnable(Script& s) {
  if (!ScriptHost::created(s)) {
    // Marked before start() runs, so a start() that faults is not tried again and one that enables
    // or shows its own script does not start it twice.
    ScriptHost::setCreated(s);
    runStep(s, "start", [&] { s.start(); });
  }
  // Asked again because start() may have disabled or hidden its own script.
  if (s.enabled() && inPlay(s)) runStep(s, "onEnable", [&] { s.onEnable(); });
}

void Runtime::runStep(Script& s, const char* step, const std::function<void()>& fn) {
  // Only a Fault is held back here; other exceptions travel on to the caller.
  try {
    fn();
  } catch (const Fault& f) {
    reportFault(s.scriptType().name + "." + step + ": " + f.what(),
                "on '" + static_cast<Object&>(s.object()).path() + "'");
  }
}

void Runtime::reportFault(const std::string& key, const std::string& where) {
  // The key has type, step and message but not the object, so the same fault on a second object
  // prints nothing.
  if (faultsSeen_.insert(key).second)
    std::cerr << "dreadhouse: fault in " << key << " (" << where << "); the rest of that step was skipped\n";
}

void Runtime::frame(float realDt) {
  if (!loaded()) return;
  realDt_ = realDt;
  // At a time scale of 0.5, a real step of 0.02 s becomes 0.01 s. At 0 game time stands still,
  // while animators on unscaled time keep moving.
  dt_ = realDt * timeScale_;
  gameTime_ += dt_;
  ++frameCount_;

  for (auto& sub : subsystems_) sub->beforeScripts(dt_, realDt_);
  // Placed after beforeScripts(), so contacts queued there reach the scripts in the same frame.
  deliverQueuedContacts();
  // Scripts enabled or shown during this loop join it in their order; the list itself never changes.
  for (Script* s : order_) {
    if (!s->enabled() || !inPlay(*s)) continue;
    // Gives start() before the first update() to a script that came into play without a listener
    // call, as setActiveSilently() allows.
    if (!ScriptHost::created(*s)) startAndEnable(*s);
    runStep(*s, "update", [s] { s->update(); });
  }
  scheduler_->runDue(gameTime_);
  for (Object* o : animated_) {
    AnimControllerImpl* a = o->animImpl();
    if (o->activeInHierarchy()) a->advance(a->unscaledTime() ? realDt_ : dt_);
  }
  for (auto& sub : subsystems_) sub->afterScripts(dt_, realDt_);
  // Waits until the end because load() destroys the scripts and objects that the loops above walk
  // over.
  if (reloadRequested_) load();
}

void Runtime::queueContact(Object& a, Object& b) { contacts_.emplace_back(&a, &b); }

void Runtime::deliverQueuedContacts() {
  // The queue is taken whole, so a contact queued from within onContact() waits for the next frame
  // instead of growing the list being walked.
  auto pending = std::move(contacts_);
  contacts_.clear();
  for (auto [a, b] : pending) {
    deliverContact(*a, *b);
    deliverContact(*b, *a);
  }
}

void Runtime::deliverContact(Object& receiver, Object& other) {
  for (auto& s : receiver.scripts()) {
    Script* sp = s.get();
    // Tested at delivery, since an earlier receiver may have hidden or disabled this script after
    // the contact was queued.
    if (sp->enabled() && inPlay(*sp) && ScriptHost::created(*sp))
      runStep(*sp, "onContact", [&] { sp->onContact(other); });
  }
}

void Runtime::deliverPointer(Object& receiver, const PointerEvent& e, bool down) {
  for (auto& s : receiver.scripts()) {
    Script* sp = s.get();
    if (!sp->enabled() || !inPlay(*sp) || !ScriptHost::created(*sp)) continue;
    if (down) runStep(*sp, "onPointerDown", [&] { sp->onPointerDown(e); });
    else runStep(*sp, "onPointerUp", [&] { sp->onPointerUp(e); });
  }
}

void Runtime::runOperation(Script& s, const std::string& op) {
  // A name the type does not have gives null and is passed over silently.
  const auto* fn = s.scriptType().operation(op);
  if (fn) runStep(s, op.c_str(), [&] { (*fn)(s); });
}

// ---- lifecycle ----------------------------------------------------------------------------------

namespace {
// An object's own scripts come before those of its children, which is also the order in which they
// are enabled or disabled together.
void collectScripts(Object& o, std::vector<Script*>& out) {
  for (auto& s : o.scripts()) out.push_back(s.get());
  for (Object* c : o.children()) collectScripts(*c, out);
}
}  // namespace

void Runtime::activationChanging(Object& o, bool shown) {
  std::vector<Script*> affected;
  collectScripts(o, affected);
  // Remember who is in play now: hiding takes them out, showing brings in those who were not.
  std::vector<Script*> keep;
  for (Script* s : affected)
    if (inPlay(*s) != shown) keep.push_back(s);
  // A stack, so that setActive() calls nested between the two halves each take back their own
  // list.
  leaving_.push_back(std::move(keep));
}

void Runtime::activationChanged(Object& o, bool shown) {
  ++shownChanges_;
  for (auto& sub : subsystems_) sub->shownChanged(o);
  std::vector<Script*> changed = std::move(leaving_.back());
  leaving_.pop_back();
  if (shown) {
    // Visibility is asked again: an object above may still be hidden, or an earlier script in this
    // list may have hidden this one.
    for (Script* s : changed)
      if (inPlay(*s) && s->enabled()) startAndEnable(*s);
  } else {
    scheduler_->stopRoutinesOf([&](Script& s) { return !inPlay(s); });
    // A script that was never created had no onEnable(), so it gets no onDisable() either.
    for (Script* s : changed)
      if (s->enabled() && ScriptHost::created(*s)) runStep(*s, "onDisable", [s] { s->onDisable(); });
  }
}

void Runtime::setScriptEnabled(Script& s, bool on) {
  if (s.enabled() == on) return;
  ScriptHost::setEnabledFlag(s, on);
  // Out of play only the flag changes; onEnable() follows once the object is shown.
  if (!inPlay(s)) return;
  if (on) startAndEnable(s);
  else if (ScriptHost::created(s)) runStep(s, "onDisable", [&] { s.onDisable(); });
}

// ---- engine services ----------------------------------------------------------------------------

Script* Runtime::findScript(const ScriptType& type) {
  const auto it = byType_.find(&type);
  if (it == byType_.end() || it->second.empty()) return nullptr;
  for (Script* s : it->second)
    if (s->object().activeInHierarchy()) return s;
  // With no shown candidate the first in scene order is returned, so a result does not prove that
  // the script is in play.
  return it->second.front();
}

std::vector<Script*> Runtime::findScripts(const ScriptType& type) {
  const auto it = byType_.find(&type);
  return it == byType_.end() ? std::vector<Script*>{} : it->second;
}

void Runtime::invoke(Script& target, const std::string& op, float delay) {
  scheduler_->invoke(target, op, delay, gameTime_);
}

RoutineId Runtime::startRoutine(Script& owner, Routine routine) {
  return scheduler_->start(owner, std::move(routine), gameTime_);
}

void Runtime::stopRoutine(RoutineId id) { scheduler_->stop(id); }

bool Runtime::raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) {
  return rayCaster_ && rayCaster_->cast(origin, direction, maxDistance, hit);
}

SceneObject* Runtime::mainCamera() {
  for (Object* o : mainCameras_)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

Input& Runtime::input() { return *input_; }

int Runtime::randomInt(int lo, int hi) {
  // Both ends can come up: randomInt(1, 3) gives 1, 2 or 3. lo must not be greater than hi.
  std::uniform_int_distribution<int> d(lo, hi);
  return d(rng_);
}

bool Runtime::openUrl(const std::string& address) {
  // An empty answer means the address is accepted; a refused one never reaches the system.
  if (const std::string refused = sys::refusedWebAddress(address); !refused.empty()) {
    std::cerr << "dreadhouse: refused to open '" << sys::printable(address) << "': " << refused << '\n';
    return false;
  }
  if (const auto opened = sys::openUrl(address); !opened) {
    std::cerr << "dreadhouse: could not open " << address << ": " << opened.error << '\n';
    return false;
  }
  return true;
}

Object* Runtime::findObject(const std::string& pathOrName) const {
  // Full paths are tried first. A root's path is its bare name, so a root is found even when a
  // child shares that name.
  for (auto& o : objects_)
    if (o->path() == pathOrName) return o.get();
  const auto [lo, hi] = byName_.equal_range(pathOrName);
  // A bare name counts only when one object has it; with two of them the answer is null, not a
  // guess.
  return std::distance(lo, hi) == 1 ? lo->second : nullptr;
}

Object* Runtime::findByTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag() == tag) return o.get();
  return nullptr;
}

}  // namespace dh
