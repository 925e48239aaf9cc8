/*
 * Turns one pointer's screen position into a stick value and moves the handle to match. A press
 * claims the stick for its pointer id, and drags and releases with another id are ignored. The
 * value is stored first and the handle's position is derived from it.
 */
#include "engine/ui/NodeJoystick.h"

#include <algorithm>

#include "engine/ui/Node.h"

namespace dh::ui {

void NodeJoystick::setHandleRange(float range) {
  handleRange_ = range;
  placeHandle();
}

void NodeJoystick::setHandle(Node* handle) {
  handle_ = handle;
  // Read before placeHandle moves the handle: later placements start from this rest position, so
  // offsets do not add up.
  if (handle_) handleRest_ = handle_->rect().anchoredPosition();
  placeHandle();
}

void NodeJoystick::press(int pointerId, Vec2 screenPos) {
  if (driver_) return;  // a second finger does not take the stick over
  driver_ = pointerId;
  follow(screenPos);
}

void NodeJoystick::drag(int pointerId, Vec2 screenPos) {
  if (driver_ == pointerId) follow(screenPos);
}

void NodeJoystick::release(int pointerId) {
  if (driver_ != pointerId) return;
  driver_.reset();
  value_ = {};
  placeHandle();
}

Vec2 NodeJoystick::offsetFor(Vec2 value) {
  const float length = glm::length(value);
  if (length == 0) return value;
  // Undoes the scaling in follow: a value of length 0.5 needs an offset of 0.1 + 0.5 × 0.9 = 0.55.
  return value * ((kDeadZone + std::min(length, 1.0f) * (1 - kDeadZone)) / length);
}

void NodeJoystick::follow(Vec2 screenPos) {
  const Rect r = node_.rect().onScreen();
  const float radius = std::min(r.size().x, r.size().y) * 0.5f;
  const Vec2 v = radius > 0 ? (screenPos - r.center()) / radius : Vec2(0);
  const float length = glm::length(v);
  // An offset of length 0.55 gives (0.55 - 0.1) / 0.9 = 0.5; dividing by length keeps only the
  // direction of v.
  value_ = length > kDeadZone ? v * ((std::min(length, 1.0f) - kDeadZone) / (1 - kDeadZone) / length) : Vec2(0);
  placeHandle();
}

void NodeJoystick::placeHandle() {
  if (!handle_) return;
  const float radius = std::min(node_.rect().size().x, node_.rect().size().y) * 0.5f;  // reference units
  handle_->rect().setAnchoredPosition(handleRest_ + value_ * radius * handleRange_);
}

}  // namespace dh::ui
