#pragma once
// The small UI components of a node: image, button, toggle and slider.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "platform/Ui.h"

namespace dh::ui {

class Node;

class NodeImage final : public Image {
 public:
  NodeImage(Color color, bool enabled, Shape shape) : color_(color), enabled_(enabled), shape_(shape) {}
  Color color() const override { return color_; }
  void setColor(Color c) override { color_ = c; }
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  Shape shape() const { return shape_; }

 private:
  Color color_;
  bool enabled_;
  Shape shape_;
};

// A button runs `op` of the script named in it ("Type.Operation"), on `target`'s script when a target
// path is given; the engine resolves both.
struct ButtonRecord {
  std::string op;
  std::string target;
};

class NodeToggle final : public Toggle {
 public:
  NodeToggle(Node& node, bool on, ButtonRecord action) : node_(node), on_(on), action_(std::move(action)) {}
  bool isOn() const override { return on_; }
  void setIsOn(bool on) override;
  const ButtonRecord& action() const { return action_; }

 private:
  Node& node_;
  bool on_;
  ButtonRecord action_;
};

// A horizontal slider: its value runs from `min` at the rectangle's left edge to `max` at its right edge.
// The optional handle (a child) is moved to the value's place by setting its anchor's x.
class NodeSlider final : public Slider {
 public:
  NodeSlider(float min, float max, float value, std::string handlePath);
  float value() const override { return value_; }
  void setValue(float v) override;
  void onValueChanged(std::function<void(float)> handler) override { handlers_.push_back(std::move(handler)); }

  float min() const { return min_; }
  float max() const { return max_; }
  const std::string& handlePath() const { return handlePath_; }
  void setHandle(Node* handle);
  // The value under a pointer at screen x over a rectangle spanning `screenRect`.
  void follow(float x, const Rect& screenRect);

 private:
  void placeHandle();

  float min_, max_, value_;
  std::string handlePath_;
  Node* handle_ = nullptr;
  std::vector<std::function<void(float)>> handlers_;
};

}  // namespace dh::ui
