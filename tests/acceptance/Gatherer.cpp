#include "tests/acceptance/Gatherer.h"

#include <algorithm>
#include <cmath>

namespace dh::bot {
namespace {

// A plan is taken when no monster is forecast to come closer than this; a walk or a take stops when
// one does come this close.
constexpr float kSafe = 2.0f, kAlarm = 1.3f;
constexpr float kCaution = 0.5f;  // metres more for each document or money bag carried
// The body covers its routes slower than it walks: it slows at their corners and climbs the stairs.
constexpr float kPace = 0.8f;
// Standing to take a thing lying in the open, or one a drawer, door or cushion hides.
constexpr float kTakeOpen = 3.0f, kTakeHidden = 6.0f;
constexpr float kWalkSpeed = 3.0f;
// Of the wanted things, this many of the nearest are weighed each time; a potion counts nearer by half.
constexpr std::size_t kWeighed = 6;
constexpr float kPotionPull = 0.5f;
constexpr int kPotionSlots = 3;
constexpr std::size_t kEvasions = 40;  // places weighed to walk away to
constexpr int kTries = 3;              // a thing not taken this often is given up
constexpr float kNearEnough = 0.8f;

bool isPotion(const Object& o) { return o.name().find("Iksir") != std::string::npos; }

}  // namespace

Gatherer::Gatherer(Sim& sim, Bot& bot, const HouseMap& map, Goal goal)
    : sim_(sim),
      bot_(bot),
      map_(map),
      threats_(sim),
      goal_(goal),
      exit_(*sim.runtime().findObject("ExitDoor")),
      drinks_{{"Sari", "Raycasthit.SariİksirButon", 45},
              {"Yesil", "Raycasthit.YesilİksirButon", 30},
              {"Kirmizi", "Raycasthit.KirmiziİksirButon", 60}} {
  for (const auto& o : sim.runtime().objects()) {
    const std::string& n = o->name();
    if (n == "Kova" || n == "Kova2" || n == "Kova3" || n == "Kova5" || n == "Kova6") buckets_.push_back(o.get());
    if (o->tag() == "Belgeler") documents_.push_back(o.get());
    if (o->tag() == "Paralar") money_.push_back(o.get());
    if (n == "EvAnahtari") keys_.push_back(o.get());
    if (isPotion(*o) && o->collider) potions_.push_back(o.get());
  }
}

int Gatherer::count(const std::string& field) const { return std::stoi(sim_.get("Raycasthit." + field)); }

bool Gatherer::shown(const std::string& ref) const { return sim_.get("active:" + ref) == "true"; }

bool Gatherer::gathered() const {
  return count("BelgeAdet") >= goal_.documents && count("ParaAdet") >= goal_.money && count("Acil") == 1;
}

std::string Gatherer::progress() const {
  return std::to_string(count("BelgeAdet")) + " of " + std::to_string(goal_.documents) + " documents, " +
         std::to_string(count("ParaAdet")) + " of " + std::to_string(goal_.money) + " money bags, " +
         (count("Acil") == 1 ? "the key" : "no key") + ", " + (shown("HUD/BucketIcon") ? "a bucket" : "no bucket") +
         " after " + std::to_string(int(bot_.playedSeconds())) + " s";
}

float Gatherer::effectLeft(const Potion& p) const {
  std::string lower = p.colour;
  lower[0] = char(std::tolower(lower[0]));
  if (!shown("Raycasthit." + lower + "gor")) return 0;
  return std::stof(sim_.get("text:Raycasthit." + lower + "gerisayim"));
}

int Gatherer::stock(const Potion& p) const {
  return std::stoi(sim_.get("text:Raycasthit." + std::string(p.colour) + "Text"));
}

// The more the body carries, the wider the berth it gives the monsters.
float Gatherer::safeDistance() const { return kSafe + kCaution * float(count("BelgeAdet") + count("ParaAdet")); }

Threats::Shield Gatherer::shield() const { return {effectLeft(drinks_[0]), effectLeft(drinks_[1])}; }

float Gatherer::speedFor(float seconds) const { return effectLeft(drinks_[2]) > seconds ? 2 * kWalkSpeed : kWalkSpeed; }

bool Gatherer::inDanger() const {
  if (!bot_.inControl()) return true;
  const Threats::Shield s = shield();
  if (s.yellow > 0 || s.green > 0) return false;
  return threats_.nearestOn(bot_.where().floor, bot_.where().xz) < kAlarm;
}

std::vector<Object*> Gatherer::wanted() const {
  std::vector<Object*> want;
  auto add = [&](const std::vector<Object*>& of) {
    for (Object* o : of)
      if (o->activeInHierarchy()) want.push_back(o);
  };
  if (!shown("HUD/BucketIcon")) {
    add(buckets_);
    return want;
  }
  if (count("BelgeAdet") < goal_.documents) add(documents_);
  if (count("ParaAdet") < goal_.money) add(money_);
  if (count("Acil") == 0) add(keys_);
  add(potions_);
  return want;
}

bool Gatherer::takeSafeOne(bool leave, bool bold) {
  const Spot here = bot_.where();
  const auto distances = map_.distancesFrom(here);
  struct Option {
    float rank;
    Object* item;
    Spot from;
  };
  std::vector<Option> options;
  if (leave && gathered()) {
    const Vec3 at = exit_.position();
    const auto spots = map_.around(HouseMap::floorAt(at.y + 0.5f), Vec2(at.x, at.z), 0.8f, 1.5f);
    if (!spots.empty()) options.push_back({0, &exit_, spots.front()});
  } else {
    for (Object* item : wanted()) {
      if (failures_[item] >= kTries) continue;
      const auto spots = bot_.reachSpots(*item, distances);
      if (spots.empty()) continue;
      const bool potion = isPotion(*item);
      // After a take that came to nothing, the next place in reach.
      const Spot& from = spots[std::min<std::size_t>(failures_[item], spots.size() - 1)];
      options.push_back({map_.at(distances, from) * (potion ? kPotionPull : 1.0f), item, from});
    }
  }
  std::sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.rank < b.rank; });
  // Potions take a few of the places weighed at most, so that they never crowd out what the goal needs.
  std::vector<Option> weighed;
  int potions = 0;
  for (const Option& o : options)
    if (weighed.size() < kWeighed && (!isPotion(*o.item) || potions++ < kPotionSlots)) weighed.push_back(o);
  options = std::move(weighed);
  const Threats::Shield s = shield();
  // Boldly: the one the monsters come least near to.
  std::optional<std::vector<Spot>> boldRoute;
  const Option* boldOption = nullptr;
  float boldClosest = -1;
  for (std::size_t i = 0; i < options.size() && i < kWeighed; ++i) {
    const Option& o = options[i];
    const auto route = map_.routeAlong(distances, o.from);
    if (!route) {
      bot_.log("  no route to ").log(o.item->name()).log("\n");
      continue;
    }
    const bool hidden = !o.item->parent()->name().starts_with("Floor");
    const float stand = std::max(standSeconds_[o.item], o.item == &exit_ ? 2.0f : hidden ? kTakeHidden : kTakeOpen);
    const float speed = speedFor(30);
    const float closest = threats_.forecast(*route, speed * kPace, stand, s).closest;
    if (closest < safeDistance()) {
      bot_.log("  not now: ").log(o.item->name()).log(" (").log(closest).log(" m)\n");
      if (closest > boldClosest) {
        boldClosest = closest;
        boldRoute = route;
        boldOption = &o;
      }
      continue;
    }
    bot_.log("go for ").log(o.item->name()).log(" (monsters no closer than ").log(closest).log(" m)\n");
    return carryOut(*route, *o.item);
  }
  if (!bold || !boldOption) return false;
  bot_.log("risk ").log(boldOption->item->name()).log("\n");
  return carryOut(*boldRoute, *boldOption->item);
}

bool Gatherer::carryOut(const std::vector<Spot>& route, Object& item) {
  // A door the hand opened may stand in the way of the very spot: close to it does as well.
  if (!bot_.walk(route) && (inDanger() || glm::length(bot_.where().xz - route.back().xz) > kNearEnough)) {
    if (!inDanger()) ++failures_[&item];
    return true;
  }
  if (&item == &exit_) {
    bot_.walkInto(exit_, 3);
    return true;
  }
  const float started = bot_.playedSeconds();
  const bool taken = bot_.takeHere(item);
  // The monsters' forecast for the next try allows as long as this one took.
  standSeconds_[&item] = std::max(standSeconds_[&item], bot_.playedSeconds() - started);
  if (taken) bot_.log("  now ").log(progress()).log("\n");
  else ++failures_[&item];  // interrupted or not, the next try starts from the next place
  return true;
}

bool Gatherer::drinkSomething() {
  for (const Potion& p : drinks_)
    if (stock(p) > 0 && effectLeft(p) == 0) return bot_.press(p.drink);
  return false;
}

// Where the walk keeps the monsters off and ends farthest from them, so that they give up: another floor,
// or a place of this one.
void Gatherer::evade() {
  const Spot here = bot_.where();
  std::vector<Spot> places = map_.stairsFrom(here.floor);
  const auto around = map_.around(here.floor, here.xz, 3.0f, 30.0f);
  for (std::size_t i = 0; i < around.size(); i += std::max<std::size_t>(1, around.size() / kEvasions))
    places.push_back(around[i]);
  const Threats::Shield s = shield();
  const auto distances = map_.distancesFrom(here);
  std::optional<std::vector<Spot>> best;
  float bestScore = -INFINITY;
  for (const Spot& p : places) {
    auto route = map_.routeAlong(distances, p);
    if (!route) continue;
    const auto f = threats_.forecast(*route, speedFor(30) * kPace, 0, s);
    const float score = std::min(f.closest, kSafe) * 100 + std::min(f.nearestAtEnd, Threats::kRange + 1);
    if (score > bestScore) {
      bestScore = score;
      best = std::move(route);
    }
  }
  if (!best || best->size() < 2) {  // staying is best: a moment for the monsters to move
    bot_.idle(0.5f);
    return;
  }
  bot_.log("evade to ")
      .log(best->back().floor)
      .log(" (")
      .log(best->back().xz.x)
      .log(", ")
      .log(best->back().xz.y)
      .log(")\n");
  // Away from a monster close by: only a capture stops this walk.
  bot_.setAlarm([this] { return !bot_.inControl(); });
  bot_.walk(*best);
  bot_.setAlarm([this] { return inDanger(); });
}

void Gatherer::playOnce(bool leave) {
  if (!bot_.inControl()) {
    bot_.log("caught: ").log(progress()).log("\n");
    bot_.setAlarm(nullptr);
    bot_.waitFor([&] { return bot_.inControl(); }, 30);
    bot_.setAlarm([this] { return inDanger(); });
    return;
  }
  threats_.refresh();
  const float before = bot_.playedSeconds();
  // Walking away helps only from a monster that hunts the body; else the least dangerous plan is tried.
  const bool hunted = threats_.nearestOn(bot_.where().floor, bot_.where().xz) <= Threats::kRange;
  if (!takeSafeOne(leave, false) && !drinkSomething() && (hunted || !takeSafeOne(leave, true))) evade();
  if (bot_.playedSeconds() == before) bot_.idle(0.1f);  // a plan given up at once: the house moves on
}

bool Gatherer::gather(float limitSeconds) {
  bot_.setAlarm([this] { return inDanger(); });
  while (!gathered() && bot_.playedSeconds() < limitSeconds) playOnce(false);
  return gathered();
}

bool Gatherer::playToTheExit(float limitSeconds) {
  bot_.setAlarm([this] { return inDanger(); });
  while (!shown("KapiAnahtar.SonCam") && bot_.playedSeconds() < limitSeconds) playOnce(true);
  return shown("KapiAnahtar.SonCam");
}

}  // namespace dh::bot
