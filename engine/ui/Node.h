#pragma once
// One UI object: its place among the UI objects (parent, draw order), whether it is shown, and its
// components, made from the object's UI keys (kUiKeys: `canvas`, `ui`, `image`, `text`, `button`,
// `toggle`, `slider`, `joystick` and `keyHint`).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ui/NodeJoystick.h"
#include "engine/ui/NodeLabel.h"
#include "engine/ui/NodeRect.h"
#include "engine/ui/Widgets.h"

namespace dh::ui {

class System;

class Node {
 public:
  // Reads the UI keys of the object's JSON (other keys are ignored). A canvas has no parent node; every
  // other node has one. Throws std::runtime_error naming the key on an unknown key or a wrong type.
  Node(System& system, Node* parent, const nlohmann::json& object, int drawOrder);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  System& system() const { return system_; }
  Node* parent() const { return parent_; }
  int drawOrder() const { return drawOrder_; }

  // Shown in the hierarchy: the engine's active flags decide; a node is shown until told otherwise.
  void setShownQuery(std::function<bool()> query) { shown_ = std::move(query); }
  bool shown() const;
  // A key hint (`"keyHint": {}`): the key that presses the button it lies on, drawn only while the
  // screen is played by keys and mouse (System::keyHintsShown); with `"pad": true`, the gamepad's button
  // that does, drawn only while it is played by a gamepad (System::padHintsShown).
  bool keyHint() const { return keyHint_; }
  bool padHint() const { return padHint_; }

  // Set by the engine when the object carries scripts that hear pointer presses (the touch-look field):
  // such a node takes the presses that land on it or on its children, like a widget does.
  void setHearsPointers(bool on) { hearsPointers_ = on; }
  bool hearsPointers() const { return hearsPointers_; }
  bool raycast() const { return rect_.raycast(); }

  bool isCanvas() const { return canvasSize_.has_value(); }
  // Canvas units to screen pixels: the screen's height over the canvas's reference height, or on a screen
  // narrower than the reference (4:3) its width over the reference width. The canvas is never smaller
  // than the reference either way: a wide screen widens it, a narrow one makes it taller, so a layout
  // that fits the reference fits every screen.
  float scale() const;
  // The screen in the canvas's reference units.
  Rect canvasArea() const;

  NodeRect& rect() { return rect_; }
  const NodeRect& rect() const { return rect_; }
  NodeImage* image() const { return image_.get(); }
  NodeLabel* text() const { return text_.get(); }
  const ButtonRecord* button() const { return button_ ? &*button_ : nullptr; }
  NodeToggle* toggle() const { return toggle_.get(); }
  NodeSlider* slider() const { return slider_.get(); }
  NodeJoystick* joystick() const { return joystick_.get(); }

  // Runs a button's or toggle's operation through the engine's handler.
  void runOperation(const std::string& op);

 private:
  const Node& canvasRoot() const;

  System& system_;
  Node* parent_;
  int drawOrder_;
  std::optional<Vec2> canvasSize_;
  bool hearsPointers_ = false;
  bool keyHint_ = false;
  bool padHint_ = false;
  std::function<bool()> shown_;
  NodeRect rect_;
  std::unique_ptr<NodeImage> image_;
  std::unique_ptr<NodeLabel> text_;
  std::optional<ButtonRecord> button_;
  std::unique_ptr<NodeToggle> toggle_;
  std::unique_ptr<NodeSlider> slider_;
  std::unique_ptr<NodeJoystick> joystick_;
};

}  // namespace dh::ui
