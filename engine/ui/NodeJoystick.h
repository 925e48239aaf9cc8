#pragma once
// The fixed on-screen joystick. The pointer that went down on it drives it: its offset from the stick's
// centre over the stick's radius (half the smaller side), kept inside the unit circle, gives horizontal
// and vertical, past a small dead zone round the centre; release returns both to 0. The handle (a child)
// is drawn at the centre plus value × radius × handle range, on top of where the scene put it.
#include <optional>
#include <string>

#include "platform/Ui.h"

namespace dh::ui {

class Node;

class NodeJoystick final : public Joystick {
 public:
  NodeJoystick(Node& node, float handleRange, std::string handlePath)
      : node_(node), handleRange_(handleRange), handlePath_(std::move(handlePath)) {}

  // A thumb resting on the stick is never exactly on its centre (touch positions come in whole pixels,
  // and thumbs shake): within this share of the radius the stick gives nothing. Beyond it the values grow
  // from 0, so that the rim still gives 1.
  static constexpr float kDeadZone = 0.1f;
  // Where a pointer must be, as an offset over the radius, for the stick to give `value` (inside the
  // unit circle): what holds the stick at given values (keys, scenarios) puts its pointer there.
  static Vec2 offsetFor(Vec2 value);

  float horizontal() const override { return value_.x; }
  float vertical() const override { return value_.y; }
  float handleRange() const override { return handleRange_; }
  void setHandleRange(float range) override;

  const std::string& handlePath() const { return handlePath_; }
  void setHandle(Node* handle);

  // The pointer currently driving the stick, if any.
  std::optional<int> driver() const { return driver_; }
  void press(int pointerId, Vec2 screenPos);
  void drag(int pointerId, Vec2 screenPos);
  void release(int pointerId);

 private:
  void follow(Vec2 screenPos);
  void placeHandle();

  Node& node_;
  float handleRange_;
  std::string handlePath_;
  Node* handle_ = nullptr;
  Vec2 handleRest_{};  // the handle's anchored position as the scene placed it
  Vec2 value_{};
  std::optional<int> driver_;
};

}  // namespace dh::ui
