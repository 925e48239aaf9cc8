#pragma once
// The bot's plan for a whole game: a bucket first, then the documents, money bags and the key the level
// asks for, and out through the exit door. Of what is still wanted it goes for the nearest thing it can
// take before a monster would catch it, as the monsters' forecast says; when nothing is safe it drinks
// a potion (the yellow one keeps the monsters off, the green one makes those that come up vanish, the red
// one doubles its speed), or else walks where the monsters come least near, another floor if need be;
// with no monster after it, it tries the thing they come least near to. A capture costs what was
// carried and starts over from the bed, but the monster that made it walks slower from then on.
#include <map>
#include <string>
#include <vector>

#include "tests/acceptance/Bot.h"
#include "tests/acceptance/Threats.h"

namespace dh::bot {

class Gatherer {
 public:
  struct Goal {
    int documents, money;
  };
  Gatherer(Sim& sim, Bot& bot, const HouseMap& map, Goal goal);

  // Plays until the bot holds everything the goal asks for, the key among it; false once the bot has
  // played `limitSeconds` of game time in all.
  bool gather(float limitSeconds);
  // Plays on until the body walks into the exit door with all that.
  bool playToTheExit(float limitSeconds);
  // How far the game got, for a failure's message.
  std::string progress() const;

 private:
  struct Potion {
    const char* colour;  // as the buttons and counters spell it
    std::string drink;   // the drink button's operation
    float lasts;
  };
  int count(const std::string& field) const;
  bool shown(const std::string& ref) const;
  bool gathered() const;
  std::vector<Object*> wanted() const;
  // Seconds left of a potion's effect, read from its countdown on the screen; 0 when none works.
  float effectLeft(const Potion& p) const;
  int stock(const Potion& p) const;
  Threats::Shield shield() const;
  float safeDistance() const;
  float speedFor(float seconds) const;
  // Takes the nearest wanted thing that the monsters leave time for; false when none does. `bold`:
  // else the one they come least near to.
  bool takeSafeOne(bool leave, bool bold);
  // Walks `route` to `item` and takes it (walks through it, the exit door).
  bool carryOut(const std::vector<Spot>& route, Object& item);
  bool drinkSomething();
  void evade();
  // Takes, drinks or walks away once; `leave`: heads for the exit once everything is gathered.
  void playOnce(bool leave);
  // A monster is about to catch the body, or has.
  bool inDanger() const;

  Sim& sim_;
  Bot& bot_;
  const HouseMap& map_;
  Threats threats_;
  Goal goal_;
  Object& exit_;
  std::vector<Object*> buckets_, documents_, money_, keys_, potions_;
  std::vector<Potion> drinks_;                   // yellow, green, red: the order they are drunk in when nothing is safe
  std::map<const Object*, int> failures_;        // takes that came to nothing, by thing
  std::map<const Object*, float> standSeconds_;  // the longest a take of the thing has lasted
};

}  // namespace dh::bot
