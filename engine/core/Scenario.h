#pragma once
// The scenario language: drives a runtime line by line (preferences, loads, frames, presses, the view
// ray, pointers, teleports) and checks fields and objects with `expect`. Used by dreadhouse-sim and by
// the tests.
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"

namespace dh {

struct ScenarioError : std::runtime_error {
  int code;  // 1: a failed expectation, 2: a malformed line or an unknown target
  ScenarioError(int c, const std::string& what) : std::runtime_error(what), code(c) {}
};

// What the runner needs from the UI, when there is one.
struct UiHooks {
  enum class Phase { Down, Move, Up };
  std::function<bool(Object&)> press;                      // runs a shown button's operation
  std::function<bool(Object&, float, float)> setJoystick;  // sets a joystick's values
  // The centre of a UI object's rectangle in screen pixels; none for an object without one.
  std::function<std::optional<Vec2>(Object&)> rectCentre;
  // A pointer event as the screen would give it, routed to whatever lies under it.
  std::function<void(Phase, int pointerId, Vec2 position)> pointer;
};

class Scenario {
 public:
  Scenario(Runtime& rt, std::ostream& out, UiHooks ui = {});

  // Runs one line (1-based number for messages). Throws ScenarioError. True when the game quit.
  bool runLine(const std::string& line, int number);
  // Runs a whole script; returns the exit code (0, 1 or 2) after printing any failure.
  int run(std::istream& in, const std::string& name);
  // The text of a target, as `get` prints it.
  std::string get(const std::string& target);
  void set(const std::string& target, const std::string& value);

 private:
  struct Ref;
  Ref resolveRef(const std::string& ref);
  void frames(int n, float dt);
  void drag(float dx, float dy, const std::string& ref);
  void lift();
  Object* body();

  Runtime& rt_;
  std::ostream& out_;
  UiHooks ui_;
  // The dragging finger: its step per frame and where it is, while it is down.
  Vec2 drag_{0, 0};
  std::optional<Vec2> finger_;
};

}  // namespace dh
