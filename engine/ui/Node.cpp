/*
 * Builds a UI object from its JSON and answers whether it is shown and how its canvas maps to the
 * screen. The constructor lays out the rectangle, settles whether the node is a canvas, then makes
 * a component for each key present, reading it through a ComponentReader; any error throws, so no
 * half-read node is left. What changes while the game runs (screen size, which hints are shown,
 * the operation handler) is asked of the System at each call, not stored here.
 */
#include "engine/ui/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/ComponentReader.h"
#include "engine/ui/System.h"

namespace dh::ui {

namespace {

// Null means the key is absent. A key holding null still gives a pointer, and ComponentReader then
// rejects it as no object.
const nlohmann::json* component(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

RectLayout rectSpecOf(const nlohmann::json& object) {
  RectLayout layout;
  const nlohmann::json* ui = component(object, "ui");
  if (!ui) return layout;
  ComponentReader r(*ui, "ui", {"anchor", "pivot", "pos", "size", "raycast"});
  // Even an empty "ui": {} ends filling the parent; the values it leaves out keep RectLayout's
  // defaults.
  layout.fillsParent = false;
  layout.anchor = r.vec2("anchor", layout.anchor);
  layout.pivot = r.vec2("pivot", layout.pivot);
  layout.pos = r.vec2("pos", layout.pos);
  layout.size = r.vec2("size", layout.size);
  layout.raycast = r.boolean("raycast", layout.raycast);
  if (layout.size.x < 0 || layout.size.y < 0) throw std::runtime_error("ui.size: must not be negative");
  return layout;
}

// Only the key's presence is demanded: an empty string passes.
std::string required(const ComponentReader& r, const char* component, const char* key) {
  if (!r.has(key)) throw std::runtime_error(std::string(component) + "." + key + ": required");
  return r.string(key, "");
}

}  // namespace

// rect_ receives this node before the components exist; system_, parent_ and drawOrder_ are
// declared ahead of it and so are already set.
Node::Node(System& system, Node* parent, const nlohmann::json& object, int drawOrder)
    : system_(system), parent_(parent), drawOrder_(drawOrder), rect_(*this, rectSpecOf(object)) {
  if (const auto* c = component(object, "canvas")) {
    if (parent_) throw std::runtime_error("canvas: a canvas cannot lie inside another UI object");
    if (object.contains("ui")) throw std::runtime_error("ui: a canvas fills the screen and takes no ui");
    ComponentReader r(*c, "canvas", {"width", "height"});
    canvasSize_ = Vec2(r.number("width", 1920), r.number("height", 1080));
    // scale() divides by both sides, so neither may be zero.
    if (canvasSize_->x <= 0 || canvasSize_->y <= 0)
      throw std::runtime_error("canvas: width and height must be positive");
  } else if (!parent_) {
    // With this check every node without a parent has a canvasSize_, which scale() dereferences
    // without asking.
    throw std::runtime_error("ui: a UI object must lie inside a canvas");
  }

  if (const auto* c = component(object, "image")) {
    ComponentReader r(*c, "image", {"color", "enabled", "shape"});
    const Shape shape = r.choice<Shape>("shape",
                                        {{"rect", Shape::Rect},
                                         {"round", Shape::Round},
                                         {"ring", Shape::Ring},
                                         {"cross", Shape::Cross},
                                         {"hand", Shape::Hand},
                                         {"frame", Shape::Frame}},
                                        Shape::Rect);
    image_ = std::make_unique<NodeImage>(r.color("color", Color{}), r.boolean("enabled", true), shape);
  }
  if (const auto* c = component(object, "text")) {
    ComponentReader r(*c, "text", {"text", "size", "color", "align", "valign", "wrap", "lineSpacing"});
    TextStyle style;
    style.size = r.number("size", style.size);
    style.align = r.choice<HAlign>(
        "align", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}, style.align);
    style.valign = r.choice<VAlign>(
        "valign", {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}}, style.valign);
    style.wrap = r.boolean("wrap", style.wrap);
    style.lineSpacing = r.number("lineSpacing", style.lineSpacing);
    if (style.size <= 0) throw std::runtime_error("text.size: must be positive");
    text_ = std::make_unique<NodeLabel>(*this, system_.font(), r.string("text", ""), r.color("color", Color{}), style);
  }
  if (const auto* c = component(object, "button")) {
    ComponentReader r(*c, "button", {"op", "target"});
    // A button must name its operation, while a toggle may leave it out and gets an empty one,
    // which runOperation ignores.
    button_ = ButtonRecord{required(r, "button", "op"), r.string("target", "")};
  }
  if (const auto* c = component(object, "toggle")) {
    ComponentReader r(*c, "toggle", {"on", "op", "target"});
    toggle_ = std::make_unique<NodeToggle>(*this, r.boolean("on", false),
                                           ButtonRecord{r.string("op", ""), r.string("target", "")});
  }
  if (const auto* c = component(object, "slider")) {
    ComponentReader r(*c, "slider", {"min", "max", "value", "handle"});
    const float min = r.number("min", 0), max = r.number("max", 1);
    // Defaults count too: "min": 2 with no max is compared with 1 and fails. Equal ends are
    // accepted.
    if (max < min) throw std::runtime_error("slider.max: below min");
    slider_ = std::make_unique<NodeSlider>(min, max, r.number("value", min), r.string("handle", ""));
  }
  if (const auto* c = component(object, "keyHint")) {
    ComponentReader r(*c, "keyHint", {"pad"});
    keyHint_ = true;
    padHint_ = r.boolean("pad", false);
  }
  if (const auto* c = component(object, "joystick")) {
    ComponentReader r(*c, "joystick", {"handleRange", "handle"});
    joystick_ = std::make_unique<NodeJoystick>(*this, r.number("handleRange", 1), r.string("handle", ""));
  }
}

bool Node::shown() const {
  // A hint of the wrong kind for the current controls is hidden whatever the shown query says;
  // `pad` picks which of the two flags applies.
  if (keyHint_ && !(padHint_ ? system_.padHintsShown() : system_.keyHintsShown())) return false;
  return !shown_ || shown_();
}

// Climbs to the node without a parent, which the constructor guarantees is a canvas; a canvas
// returns itself.
const Node& Node::canvasRoot() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

float Node::scale() const {
  const Vec2 screen = system_.screenSize();
  const Vec2 reference = *canvasRoot().canvasSize_;
  // The smaller ratio wins, so the whole reference fits. For a 1920x1080 canvas, a 2560x1080
  // screen gives min(1, 1.33) = 1 and a 1024x768 one min(0.71, 0.53) = 0.53.
  return std::min(screen.y / reference.y, screen.x / reference.x);
}

// Dividing by the scale leaves one side at the reference and the other at or above it: 1024x768
// becomes 1920x1440 units, 2560x1080 stays 2560x1080.
Rect Node::canvasArea() const { return {Vec2(0), system_.screenSize() / scale()}; }

void Node::runOperation(const std::string& op) {
  if (!op.empty()) system_.runOperation(*this, op);
}

}  // namespace dh::ui
