/*
 * Applies changes to toggles and sliders and reports them only when the value really differs. A
 * pointer's x becomes a slider value in follow, then setValue clamps it, moves the handle and
 * calls the handlers.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/ui/Node.h"

namespace dh::ui {

void NodeToggle::setIsOn(bool on) {
  if (on == on_) return;
  // Set before the operation runs, so the operation reads the new state.
  on_ = on;
  node_.runOperation(action_.op);
}

// Raising max_ to at least min_ keeps the clamp's bounds in order.
NodeSlider::NodeSlider(float min, float max, float value, std::string handlePath)
    : min_(min), max_(std::max(min, max)), value_(std::clamp(value, min_, max_)), handlePath_(std::move(handlePath)) {}

void NodeSlider::setValue(float v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  placeHandle();
  // A copy: a handler may register further handlers, which hear the next change.
  const auto handlers = handlers_;
  for (const auto& h : handlers) h(value_);
}

void NodeSlider::setHandle(Node* handle) {
  handle_ = handle;
  placeHandle();
}

void NodeSlider::follow(float x, const Rect& screenRect) {
  const float width = screenRect.size().x;
  // Over a rectangle from x 100 to 300, a pointer at 150 gives t = 0.25, or 2.5 on a 0..10 slider.
  const float t = width > 0 ? std::clamp((x - screenRect.min.x) / width, 0.0f, 1.0f) : 0.0f;
  setValue(min_ + t * (max_ - min_));
}

void NodeSlider::placeHandle() {
  if (!handle_) return;
  const float t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
  handle_->rect().setAnchorX(t);
}

}  // namespace dh::ui
