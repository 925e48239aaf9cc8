#pragma once
// Wardrobe doors and cushions that the interaction controller turns toward a fixed rotation: each is
// offered while one Euler angle of its world rotation lies in a window. The generator chooses the
// closed and resting rotations inside those windows, with a margin, so that the hand is offered at
// rest and taken away as soon as the turn is under way.
#include <string>
#include <vector>

#include "Node.h"

namespace dh::housegen {

struct Window {
  char axis = 'y';  // which Euler angle is read, in [0, 360)
  std::string op;   // "<", "<=", ">", ">="
  double threshold = 0;
  bool holds(Vec3 euler) const;
  // How far inside the window (positive) or outside (negative) a reading lies, also kept clear of
  // the 0/360 seam, where a reading may flip.
  double depth(Vec3 euler) const;
};

struct DoorTurn {
  std::string tag;
  int door = 0;  // entry of the controller's door list
  Window offered;
  Vec3 open{0};
};

struct DoorSwing {
  Vec3 closed{0};    // world Euler angles of the closed door
  double alpha = 0;  // signed turn about the world's up axis from closed to open, degrees
};

struct CushionTurn {
  std::string object;  // the controller's field that names the turned object
  std::string tag;
  Window offered;
  Vec3 target{0};
  Vec3 rest{0};
};

struct Turning {
  std::vector<DoorTurn> doors;
  std::vector<CushionTurn> cushions;
  const DoorTurn& door(const std::string& tag) const;
  const CushionTurn& cushion(const std::string& tag) const;
};

Turning readTurning(const Json& plan);

// The reading the game takes of a rotation given as Euler angles.
Vec3 reading(Vec3 euler);
// The closed rotation nearest a quarter turn from open that lies inside the window.
DoorSwing chooseSwing(const DoorTurn& door);
// Throws unless the resting rotation lies inside the window.
void checkRest(const CushionTurn& cushion);

}  // namespace dh::housegen
