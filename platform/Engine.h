#pragma once
// The one narrow table through which scripts reach the engine: time, other scripts, delayed calls and
// routines, the physics ray, preferences, pointers, randomness and the application itself.
#include <span>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Routine.h"
#include "platform/SoundSource.h"

namespace dh {

class Script;
class SceneObject;
struct ScriptType;

class Engine {
 public:
  virtual ~Engine() = default;

  // Frame time: the real frame's duration times the time scale. Unscaled: the real duration.
  virtual float deltaTime() const = 0;
  virtual float unscaledDeltaTime() const = 0;
  virtual float timeScale() const = 0;
  virtual void setTimeScale(float scale) = 0;

  // The single instance of a script type: the same one for every caller (the first in scene order).
  virtual Script* findScript(const ScriptType& type) = 0;
  // Every instance of a script type, in scene order.
  virtual std::vector<Script*> findScripts(const ScriptType& type) = 0;

  // Calls the named operation of `target` after `delay` seconds of game time.
  virtual void invoke(Script& target, const std::string& operation, float delay) = 0;
  virtual RoutineId startRoutine(Script& owner, Routine routine) = 0;
  virtual void stopRoutine(RoutineId id) = 0;

  // The first collider met from `origin` along the unit `direction` within `maxDistance`.
  virtual bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) = 0;
  virtual SceneObject* mainCamera() = 0;
  // The sounds that started in the previous frame, in scene order; the listener is the main camera.
  virtual std::span<const StartedSound> soundsStarted() const = 0;

  virtual Prefs& prefs() = 0;
  virtual Input& input() = 0;
  // Uniform integer in [lo, hi] from the engine's seeded generator.
  virtual int randomInt(int lo, int hi) = 0;

  virtual int qualityLevel() const = 0;
  virtual void setQualityLevel(int level) = 0;
  virtual Vec2 screenSize() const = 0;
  // Loads the active scene again after the current frame.
  virtual void reloadScene() = 0;
  // Opens an http(s) address in the system's browser; false when refused.
  virtual bool openUrl(const std::string& address) = 0;
  virtual void quit() = 0;

  // Switching a script on or off (used by Script::setEnabled).
  virtual void setScriptEnabled(Script& script, bool enabled) = 0;
};

}  // namespace dh
