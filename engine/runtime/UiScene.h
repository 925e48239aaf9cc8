#pragma once
// The UI of the loaded scene: a node for every object with UI keys or under a canvas, the widgets
// attached to their objects for the scripts, shown while their objects are, buttons and toggles bound
// to script operations, and the pointers of the screen routed to the widgets and to the scripts of the
// objects they land on. The pointers are also what the scripts read as the engine's input (input()).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Subsystem.h"
#include "engine/runtime/UiBinding.h"
#include "engine/ui/System.h"

namespace dh {

class UiScene final : public Subsystem {
 public:
  // The pointer the runner's and the keyboard's stick drive the joystick with: no device gives it.
  static constexpr int kSyntheticThumb = -2;

  UiScene(Runtime& rt, std::shared_ptr<const ui::Font> font);

  void attach(const SceneParts& scene) override;
  void scriptsCreated() override;
  void detachAll() override;
  void beforeScripts(float dt, float realDt) override;

  ui::System& system() { return ui_; }
  Input& input() { return ui_.input(); }

  // Pointer events from the screen in pixels, between frames: -1 is the mouse, touches are 0, 1, ...
  void pointerDown(int pointerId, Vec2 pos);
  void pointerMove(int pointerId, Vec2 pos);
  void pointerUp(int pointerId, Vec2 pos);

  // A shown button runs its operation, a shown toggle flips; false when the object is neither.
  bool press(Object& o);
  // Whether the object's UI node is shown; false for an object outside the UI.
  bool shown(const Object& o) const;
  // Holds the joystick at these values (kept inside the unit circle), as a thumb on it would; (0, 0)
  // lets go. False when the object has no joystick.
  bool setJoystick(Object& o, float horizontal, float vertical);
  // What the keyboard adds on the desktop: a key that presses the first shown button bound to `op`
  // ("Type.Operation"; false when none is shown), and keys held as a stick on the scene's first joystick.
  bool pressButtonBoundTo(const std::string& op);
  bool holdFirstJoystick(float horizontal, float vertical);
  // The centre of the object's rectangle in screen pixels; none for an object outside the UI.
  std::optional<Vec2> rectCentre(const Object& o);

 private:
  static ui::Node* nodeOf(const Object& o) { return static_cast<ui::Node*>(o.uiNode); }
  void attachComponents(Object& o, ui::Node& n);
  void placeHandle(ui::Node& n, const ObjectIndex& index);
  void bind(ui::Node& n, const ObjectIndex& index);
  // Runs `step` for every node in scene order; an error names the node's object.
  void eachNode(const std::function<void(ui::Node&)>& step);
  // Slider handlers are the scripts' own code: a fault there ends that handler, as in any step.
  void routed(const std::function<void()>& route);
  void syncScreen() { ui_.setScreenSize(rt_.screenSize()); }

  Runtime& rt_;
  ui::System ui_;
  std::map<const ui::Node*, Object*> objects_;
  std::map<std::pair<const ui::Node*, std::string>, UiBinding> bindings_;  // by node and operation text
};

}  // namespace dh
