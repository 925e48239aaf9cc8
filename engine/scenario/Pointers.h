#pragma once
// The pointers a scenario holds on the screen: touches 0, 1, ... and the mouse (-1). Touch 0 is also the
// dragging finger, moved by its step before every frame.
#include <map>

#include "engine/scenario/UiHooks.h"

namespace dh::scenario {

class Pointers {
 public:
  static constexpr int kMouse = -1;
  static constexpr int kDragFinger = 0;
  static constexpr int kMaxTouch = 9;

  explicit Pointers(const UiHooks& ui) : ui_(ui) {}

  bool isDown(int id) const { return held_.count(id) != 0; }
  void down(int id, Vec2 at);
  // A touch must be down to move; the mouse moves over the screen whether pressed or not.
  void move(int id, Vec2 at);
  void up(int id);
  void upAll();

  // Touch 0 goes down at `start` (unless it already is) and moves by `step` before each frame.
  void drag(Vec2 step, Vec2 start);
  void beforeFrame();

 private:
  void send(UiHooks::Phase phase, int id, Vec2 at) const;

  const UiHooks& ui_;
  std::map<int, Vec2> held_;  // where each pointer that is down lies
  Vec2 dragStep_{0, 0};
};

}  // namespace dh::scenario
