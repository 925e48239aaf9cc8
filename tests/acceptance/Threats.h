#pragma once
// What the monsters will do while the bot carries out a plan: each one walks straight at the body, through
// walls, while the body is on its floor and within its range, and back to its home spot otherwise; none
// hunts while the yellow potion works, none catches while the yellow or the green one works, and under the
// green one a monster that comes up to the body vanishes. The forecast says how close the nearest one
// comes while the body walks a route and then stands still taking something.
#include <vector>

#include "tests/acceptance/HouseMap.h"
#include "tests/support/Sim.h"

namespace dh::bot {

class Threats {
 public:
  // Finds the monsters of the loaded house, standing on their home spots.
  explicit Threats(Sim& sim);
  // Notes how fast each monster walks now (one that has caught the body walks slower from then on).
  void refresh();

  // The potions' protection from now on, in seconds left.
  struct Shield {
    float yellow = 0, green = 0;
  };
  // The least distance of a monster that could catch the body (none is under a shield) while it walks
  // `route` at `speed` metres a second and then stands for `standSeconds`; and the distance of the
  // nearest monster of the body's floor at the end.
  struct Forecast {
    float closest, nearestAtEnd;
  };
  Forecast forecast(const std::vector<Spot>& route, float speed, float standSeconds, Shield shield) const;
  // The nearest shown monster on `floor` to `xz`.
  float nearestOn(int floor, Vec2 xz) const;

  static constexpr float kRange = 15.0f;  // a monster hunts a body this close

 private:
  struct Monster {
    Object* object;
    Vec3 home;
    int floor;
    std::string speedField;  // its controller's
    float speed;
  };
  Sim& sim_;
  std::vector<Monster> monsters_;
};

}  // namespace dh::bot
