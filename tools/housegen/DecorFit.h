#pragma once
// Where a decor piece goes in a room: against a wall (standing on the floor or hung on it), in the
// middle of the floor, or under the ceiling; each spot tried along the walls until one keeps the
// distances the rules ask from the room's openings, the floor's furniture and the decor set out before.
#include <vector>

#include "Node.h"
#include "Occupied.h"
#include "Room.h"

namespace dh::housegen {

struct DecorRules {
  float doorway = 1.5f;      // a standing piece from a doorway or the stairwell's mouth
  float object = 1.5f;       // a standing piece from anything the game works with
  float between = 0.15f;     // two standing pieces
  float hungDoorway = 0.3f;  // a hung piece from the edge of an opening
  float hungObject = 0.2f;   // a hung piece from furniture standing in front of its wall
  float light = 2.0f;        // a ceiling piece from a floor light's bulb
  float wallHeight = 4.0f;
};
DecorRules readDecorRules(const Json& clear, float wallHeight);

enum class Mount { Stand, Hang, Centre, Ceiling };

struct DecorPiece {
  Mount mount = Mount::Stand;
  Vec3 size{1};            // its parts' box: x along the wall, y up from `lift`, z out of the wall
  float lift = 0;          // a hung piece's bottom above the floor
  bool outerOnly = false;  // a window: only on walls facing outside
  Vec2 span{0};            // a floor piece sized to these fractions of the room's long and short sides
};
DecorPiece readDecorPiece(const Json& piece);

// One place found for a piece: plan position, height above the floor, yaw; the piece's size there and
// the stretch of its parts' plan extents.
struct Spot {
  Vec2 at{0};
  float lift = 0;
  float yaw = 0;
  Vec3 size{1};
  Vec2 stretch{1};
};

class DecorFit {
 public:
  DecorFit(DecorRules rules, Room room, float floorY, std::vector<Box> occupied, std::vector<Vec2> lights);

  // The spots for one entry of a room's list: the first that fits, `count` of them, or one every
  // `every` metres along the chosen walls (or the long axis, for ceiling pieces).
  std::vector<Spot> place(const DecorPiece& piece, const Json& entry);
  const Room& room() const { return room_; }

 private:
  bool fits(const DecorPiece& piece, const Box& box) const;
  void take(const DecorPiece& piece, const Box& box);
  std::vector<Side> walls(const DecorPiece& piece, const std::string& which) const;
  bool onWall(const DecorPiece& piece, Side side, float along, Spot& spot, Box& box) const;

  DecorRules rules_;
  Room room_;
  float floorY_;
  std::vector<Box> occupied_, standing_, hung_;
  std::vector<Vec2> lights_;
};

// The plan positions of the floor lights of floor `index` in the house plan.
std::vector<Vec2> floorLightsOf(const Json& house, int index);

}  // namespace dh::housegen
