#pragma once
// The headless runtime: one scene, its objects and scripts, the lifecycle, time, delayed calls and
// routines, preferences, randomness, and the frame. The physics, the audio and the UI hang off it as
// subsystems; whoever puts it together hands it the view ray's caster and the input explicitly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FloorBands.h"
#include "engine/core/Object.h"
#include "engine/core/PrefsFile.h"
#include "engine/core/RayCaster.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "platform/Engine.h"
#include "platform/ScriptType.h"

namespace dh {

class Runtime final : public Engine, public ActivationListener {
 public:
  struct Options {
    std::string scenePath;
    std::string prefsPath = {};  // empty: keep preferences in memory
    std::uint64_t seed = 1;
    Vec2 screen{1920, 1080};
  };

  Runtime(const std::vector<const ScriptType*>& types, Options options);
  ~Runtime() override;

  // Owned by the runtime, driven in the order added; the returned handle lives as long as the runtime.
  template <class T>
  T& addSubsystem(std::unique_ptr<T> s) {
    T& added = *s;
    subsystems_.push_back(std::move(s));
    return added;
  }

  // Loads (or loads again) the scene and runs the creation steps. Throws SceneError on an authoring error.
  void load();
  // One frame of `realDt` seconds of real time.
  void frame(float realDt);
  bool loaded() const { return !objects_.empty(); }
  // How many scenes were let go so far (each load lets the one before go): an object kept from a lower
  // count is gone.
  std::uint64_t scenesUnloaded() const { return scenesUnloaded_; }
  // How many times an object was shown or hidden so far: while it stays the same, so does every
  // object's shown state.
  std::uint64_t shownChanges() const { return shownChanges_; }
  // The loaded scene's storeys, when it has them.
  const std::optional<FloorBands>& floors() const { return floors_; }
  bool quitRequested() const { return quit_; }

  // The scene.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // An object by path from a root, or by a name unique in the scene; nullptr when none or ambiguous.
  Object* findObject(const std::string& pathOrName) const;
  Object* findByTag(const std::string& tag) const;
  const ScriptType* scriptType(const std::string& name) const;
  const std::vector<Script*>& scriptsInOrder() const { return order_; }
  // Runs one operation of a script with the fault dispatcher.
  void runOperation(Script& s, const std::string& op);
  void deliverContact(Object& receiver, Object& other);
  // A pointer press or release on a UI object, to its enabled scripts in play.
  void deliverPointer(Object& receiver, const PointerEvent& e, bool down);
  void queueContact(Object& a, Object& b);  // both sides, delivered at the next frame

  // What answers raycast() (none: nothing is ever hit), and what input() reads (none: an empty input
  // of the runtime's own). Neither is owned.
  void setRayCaster(RayCaster* caster) { rayCaster_ = caster; }
  RayCaster* rayCaster() const { return rayCaster_; }
  void setInput(Input* in) { input_ = in ? in : ownInput_.get(); }
  // A fault in a script's step or a UI handler: logged once per distinct `key` ("Type.step: message"),
  // with where it happened.
  void reportFault(const std::string& key, const std::string& where);

  // What the sound reports at the end of each frame: the sounds that started in it.
  void setSoundsStarted(std::vector<StartedSound> started) { soundsStarted_ = std::move(started); }

  PrefsFile& prefsFile() { return prefs_; }
  float gameTime() const { return gameTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  void setScreenSize(Vec2 s) { options_.screen = s; }
  const Options& options() const { return options_; }
  // Distinct faults logged so far ("Type.step: message").
  const std::set<std::string>& faults() const { return faultsSeen_; }

  // Engine.
  float deltaTime() const override { return dt_; }
  float unscaledDeltaTime() const override { return realDt_; }
  float timeScale() const override { return timeScale_; }
  void setTimeScale(float s) override { timeScale_ = s; }
  Script* findScript(const ScriptType& type) override;
  std::vector<Script*> findScripts(const ScriptType& type) override;
  void invoke(Script& target, const std::string& op, float delay) override;
  RoutineId startRoutine(Script& owner, Routine routine) override;
  void stopRoutine(RoutineId id) override;
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) override;
  SceneObject* mainCamera() override;
  std::span<const StartedSound> soundsStarted() const override { return soundsStarted_; }
  Prefs& prefs() override { return prefs_; }
  Input& input() override;
  int randomInt(int lo, int hi) override;
  int qualityLevel() const override { return quality_; }
  void setQualityLevel(int level) override { quality_ = level; }
  Vec2 screenSize() const override { return options_.screen; }
  void reloadScene() override { reloadRequested_ = true; }
  bool openUrl(const std::string& address) override;
  void quit() override { quit_ = true; }
  void setScriptEnabled(Script& script, bool enabled) override;

  // ActivationListener.
  void activationChanging(Object& o, bool shown) override;
  void activationChanged(Object& o, bool shown) override;

 private:
  void unload();
  void startAndEnable(Script& s);
  bool inPlay(const Script& s) const { return s.object().activeInHierarchy(); }
  void runStep(Script& s, const char* step, const std::function<void()>& fn);
  void deliverQueuedContacts();

  std::vector<const ScriptType*> types_;
  Options options_;
  PrefsFile prefs_;
  std::mt19937_64 rng_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unique_ptr<Input> ownInput_;
  Input* input_ = nullptr;

  std::vector<std::unique_ptr<Object>> objects_;
  std::optional<FloorBands> floors_;
  std::multimap<std::string, Object*> byName_;
  std::vector<Object*> mainCameras_;  // objects with a main camera, in scene order
  std::vector<Object*> animated_;     // objects with an animator, in scene order
  std::vector<Script*> order_;        // creation and update order
  std::map<const ScriptType*, std::vector<Script*>> byType_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::pair<Object*, Object*>> contacts_;
  std::vector<std::vector<Script*>> leaving_;  // scripts leaving play, per nested setActive

  RayCaster* rayCaster_ = nullptr;
  std::vector<StartedSound> soundsStarted_;
  std::set<std::string> faultsSeen_;
  float timeScale_ = 1, dt_ = 0, realDt_ = 0, gameTime_ = 0;
  std::uint64_t frameCount_ = 0, scenesUnloaded_ = 0, shownChanges_ = 0;
  int quality_ = 2;
  bool reloadRequested_ = false, quit_ = false;
};

}  // namespace dh
