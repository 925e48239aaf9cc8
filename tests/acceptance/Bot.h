#pragma once
// A player for the whole game, with nothing but a player's means: it presses the buttons the screen
// shows, holds the stick, turns the view by dragging on the look field and presses the hand when the
// crosshair lies on what it wants. It knows the house's map and where things are, walks routes under
// real physics and never moves the body or writes a game field itself.
#include <array>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Sim.h"
#include "engine/runtime/UiScene.h"
#include "tests/acceptance/HouseMap.h"

namespace dh::bot {

class Bot {
 public:
  // `map`: the loaded house's.
  Bot(Sim& sim, const HouseMap& map, float dt);

  // Presses the shown button bound to `operation` ("Type.Operation"); false when none is shown.
  bool press(const std::string& operation);
  // Frames with the stick let go and no turning, for `seconds` of real time or until `done` holds;
  // `frame` seconds a frame (the bot's own frame time unless given).
  void idle(float seconds, float frame = 0);
  bool waitFor(const std::function<bool()>& done, float seconds, float frame = 0);

  // Where the body stands.
  Spot where() const;
  // Walks the map's route to `to`; false when there is none or the body stops getting anywhere.
  bool walkTo(const Spot& to);
  // Turns the view until the crosshair lies on `point`; false if it does not settle.
  bool lookAt(Vec3 point);
  // Walks up to `item` and takes it with the hand, opening what holds it on the way; true once the
  // item is gone from the house.
  bool take(Object& item);
  // Of `items`, takes the one nearest to walk to, passing over those close to a monster; what was taken,
  // or nothing when none could be.
  Object* takeNearest(const std::vector<Object*>& items);
  // A monster of this floor is closer than a safe distance: what the bot is doing stops.
  bool threatened() const;
  // Walks away to a place on this floor far from every monster.
  void flee();
  // Walks against `thing` for a while, as walking through a door.
  void walkInto(Object& thing, float seconds);
  // What the view ray meets within the hand's reach, or nothing.
  Object* underCrosshair(float reach = 2.4f) const;

  // What the bot did, for the message of a failed test; with DREADHOUSE_BOT_LOG set it is also
  // written to stderr as it goes.
  std::string journal() const { return journal_.str(); }
  float playedSeconds() const { return played_; }

 private:
  // One frame with the stick at (h, v) and the view turned by these degrees.
  void step(float h, float v, float yawDegrees, float pitchDegrees, float frame = 0);
  float yaw() const;
  float pitch() const;
  bool walkLeg(const Spot& to, float tolerance);
  // The horizontal distance from `xz` on `floor` to the nearest monster there.
  float monsterDistance(int floor, Vec2 xz) const;

  Sim& sim_;
  Runtime& rt_;
  const HouseMap& map_;
  UiScene& ui_;
  float dt_;
  float sensitivity_;
  Object& body_;
  Object& lookField_;
  std::vector<Object*> monsters_;
  bool fleeing_ = false;  // walking away from a monster: a monster near does not stop that walk
  std::optional<Vec2> finger_;  // the look field's finger while down
  // The turns of the last frames, which the view shows only this many frames after the finger moved.
  static constexpr int kLag = 2;
  std::array<Vec2, kLag> inFlight_{};
  int nextFlight_ = 0;
  // The yaw and pitch the view will have once the turns in flight have arrived.
  float comingYaw() const;
  float comingPitch() const;
  int fingerFrames_ = 0;
  float played_ = 0;
  struct Journal {
    std::ostringstream text;
    bool echo;
    template <class T>
    Journal& operator<<(const T& v) {
      text << v;
      if (echo) std::cerr << v;
      return *this;
    }
    std::string str() const { return text.str(); }
  } journal_;
};

}  // namespace dh::bot
