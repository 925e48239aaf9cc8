#pragma once
// The UI of one loaded scene: its nodes in draw order, the screen they are laid out on, the pointers
// routed to them, and the draw list made from them each frame.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Node.h"
#include "engine/ui/PointerInput.h"

namespace dh::ui {

class System {
 public:
  // Runs a button's or toggle's operation; the engine resolves the script (see ButtonRecord).
  using OperationHandler = std::function<void(Node& node, const std::string& op)>;

  explicit System(std::shared_ptr<const Font> font);
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  // Create nodes in scene order (a parent before its children, depth first): that is the draw order.
  // `parent` is the node of the nearest UI object above, or nullptr for a canvas. Throws as Node does.
  Node& createNode(Node* parent, const nlohmann::json& object);
  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
  // Drops every node (the scene goes); the pointers on the screen and the screen size stay.
  void clear();

  // Screen pixels; 1920 × 1080 until set.
  void setScreenSize(Vec2 size) { screen_ = size; }
  Vec2 screenSize() const { return screen_; }
  const Font& font() const { return *font_; }

  // The hints follow the device last used: the keys' while the screen is played by keys and mouse, the
  // pad's while by a gamepad, none once it is touched. A touch hides them, a press of the mouse (or,
  // through showKeyHints, a key) shows the keys' again, showPadHints the pad's. The keys' are shown at
  // the start; whichever are shown stay so when the scene changes.
  bool keyHintsShown() const { return hints_ == Hints::Keys; }
  bool padHintsShown() const { return hints_ == Hints::Pad; }
  void showKeyHints(bool shown) { hints_ = shown ? Hints::Keys : Hints::None; }
  void showPadHints() { hints_ = Hints::Pad; }

  void setOperationHandler(OperationHandler handler) { onOperation_ = std::move(handler); }
  void runOperation(Node& node, const std::string& op);

  // Pointer events in screen pixels; pointer id -1 is the mouse, touches are 0, 1, ...
  // Down returns the node that took the press (a widget, or a node that hears pointers), nullptr when
  // none did; up returns the node that took this pointer's press (wherever the pointer is released).
  // Scripts on those nodes' objects hear onPointerDown / onPointerUp.
  Node* pointerDown(int pointerId, Vec2 pos);
  void pointerMove(int pointerId, Vec2 pos);
  Node* pointerUp(int pointerId, Vec2 pos);
  Input& input() { return input_; }

  // The topmost shown node under the point that stops pointers (raycast on, with an enabled image or a
  // text), and the node that takes what lands on it: itself or the nearest parent that is a widget or
  // hears pointers.
  Node* hitAt(Vec2 pos) const;
  Node* receiverAt(Vec2 pos) const;

  // Lays everything out for this screen (scripts see the same size from now on) and lists what to draw.
  const DrawList& buildDrawList(Vec2 screen);
  const AtlasBitmap& atlas() const { return font_->atlas(); }

 private:
  std::shared_ptr<const Font> font_;
  std::vector<std::unique_ptr<Node>> nodes_;
  Vec2 screen_{1920, 1080};
  enum class Hints { None, Keys, Pad } hints_ = Hints::Keys;
  OperationHandler onOperation_;
  PointerInput input_;
  std::map<int, Node*> pressed_;  // pointer id -> the node that took its press
  DrawList drawList_;
};

}  // namespace dh::ui
