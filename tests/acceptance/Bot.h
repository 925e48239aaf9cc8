#pragma once
// A player for the whole game, with nothing but a player's means: it presses the buttons the screen
// shows, holds the stick, turns the view by dragging on the look field and presses the hand when the
// crosshair lies on what it wants. It knows the house's map and where things are, walks routes under
// real physics and never moves the body or writes a game field itself.
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "engine/runtime/UiScene.h"
#include "tests/acceptance/HouseMap.h"
#include "tests/support/Sim.h"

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
  // What stops a walk or a take half way (a monster coming, a capture); checked every frame.
  void setAlarm(std::function<bool()> alarm) { alarm_ = std::move(alarm); }
  // The stick and the look field are shown: the player has the controls.
  bool inControl() const;

  // Where the body stands.
  Spot where() const;
  // Walks `route` (as the map gives it, its first point where the body stands); false when the
  // alarm goes or the body stops getting anywhere.
  bool walk(const std::vector<Spot>& route);
  // Walks the map's route to `to`.
  bool walkTo(const Spot& to);
  // Turns the view until the crosshair lies on `point`; false if it does not settle.
  bool lookAt(Vec3 point);
  // Places within the hand's reach of `item` from which the eye sees it or what holds it, nearest
  // walk first by `distances` (the map's from where the body stands).
  std::vector<Spot> reachSpots(const Object& item, const HouseMap::Distances& distances) const;
  // Takes `item` with the hand where the body stands, opening the drawer, door or cushion that
  // hides it first; true once the item is gone from the house.
  bool takeHere(Object& item);
  // Walks to a place in reach of `item` and takes it.
  bool take(Object& item);
  // Walks against `thing` for a while, as walking through a door.
  void walkInto(Object& thing, float seconds);
  // What the view ray meets within the hand's reach, or nothing.
  Object* underCrosshair(float reach = 2.4f) const;

  // What the bot did, for the message of a failed test; with DREADHOUSE_BOT_LOG set it is also
  // written to stderr as it goes.
  std::string journal() const { return journal_.str(); }
  template <class T>
  Bot& log(const T& v) {
    journal_ << v;
    return *this;
  }
  float playedSeconds() const { return played_; }

 private:
  // One frame with the stick at (h, v) and the view turned by these degrees.
  void step(float h, float v, float yawDegrees, float pitchDegrees, float frame = 0);
  float yaw() const;
  float pitch() const;
  // The view's turn for a pixel of the look finger's movement.
  float degreesPerPixel() const;
  bool walkLeg(const Spot& to, float tolerance);
  bool alarmed();
  // Turns the view onto `target` and waits for the hand to be offered on it (or a part of it).
  bool handOfferedOn(const Object& target);
  // The places near `item` from which the hand reaches it and the eye sees it or what it lies in, as
  // the house stood when the bot first looked.
  std::vector<Spot> placesInReach(const Object& item) const;
  // A drawer, door or cushion the bot has met stands away from where it first saw it.
  bool isOpen(const Object& o) const;

  Runtime& rt_;
  const HouseMap& map_;
  UiScene& ui_;
  float dt_;
  float sensitivity_;
  Object& body_;
  Object& lookField_;
  Object& stick_;
  Object& hand_;
  std::function<bool()> alarm_;
  std::map<const Object*, std::pair<Vec3, Quat>> restPoses_;    // of the drawers, doors and cushions met
  mutable std::map<const Object*, std::vector<Spot>> inReach_;  // placesInReach, by thing
  std::optional<Vec2> finger_;                                  // the look field's finger while down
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
