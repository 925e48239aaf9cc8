#include "tests/acceptance/Threats.h"

#include <algorithm>
#include <cmath>

namespace dh::bot {
namespace {

constexpr float kStep = 0.2f;        // seconds a step of the forecast
constexpr float kVanish = 0.6f;      // under the green potion a monster this close is gone
constexpr float kBodyHeight = 1.0f;  // the body's centre above its floor, where the monsters stand too
constexpr float kSnap = 1.0f;        // a monster this close to home steps onto it

Vec3 bodyAt(int floor, Vec2 xz) { return Vec3(xz.x, HouseMap::floorY(floor) + kBodyHeight, xz.y); }

// Where the walk along `route` at `speed` has brought the body after `t` seconds, and on which floor
// it counts (a flight belongs to the floor it left until half way up).
struct Walker {
  const std::vector<Spot>& route;
  float speed;
  std::size_t leg = 0;
  float intoLeg = 0;  // metres along the current leg

  static Vec3 point(const Spot& s) { return bodyAt(s.floor, s.xz); }
  float legLength() const { return glm::length(point(route[leg + 1]) - point(route[leg])); }
  void advance(float seconds) {
    intoLeg += seconds * speed;
    while (leg + 1 < route.size() && intoLeg >= legLength()) {
      intoLeg -= legLength();
      ++leg;
    }
  }
  std::pair<int, Vec3> where() const {
    if (leg + 1 >= route.size()) return {route.back().floor, point(route.back())};
    const float f = intoLeg / std::max(legLength(), 1e-3f);
    const Spot& a = route[leg];
    const Spot& b = route[leg + 1];
    return {f < 0.5f ? a.floor : b.floor, glm::mix(point(a), point(b), f)};
  }
  float seconds() const {
    float metres = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) metres += glm::length(point(route[i + 1]) - point(route[i]));
    return metres / speed;
  }
};

}  // namespace

Threats::Threats(Sim& sim) : sim_(sim) {
  for (int n = 1; n <= 24; ++n)
    if (Object* m = sim.runtime().findByTag("Korku" + std::to_string(n))) {
      const int floor = HouseMap::floorAt(m->position().y);
      const int group = floor - HouseMap::kLowest + 1;  // a group of monsters to each floor, the lowest first
      const std::string controller = group == 1 ? "KorkuTakip" : "KorkuTakip" + std::to_string(group);
      monsters_.push_back({m, m->position(), floor, m->path() + "/" + controller + ".speed", 0});
    }
  refresh();
}

void Threats::refresh() {
  for (Monster& m : monsters_) m.speed = std::stof(sim_.get(m.speedField));
}

Threats::Forecast Threats::forecast(const std::vector<Spot>& route, float speed, float standSeconds,
                                    Shield shield) const {
  struct State {
    Vec3 at;
    bool shown;
  };
  std::vector<State> state;
  for (const Monster& m : monsters_) state.push_back({m.object->position(), m.object->activeInHierarchy()});
  Walker walker{route, speed};
  const float total = walker.seconds() + standSeconds;
  float closest = INFINITY;
  for (float t = 0; t <= total; t += kStep) {
    const auto [floor, body] = walker.where();
    const bool noHunt = t < shield.yellow, noCatch = noHunt || t < shield.green;
    for (std::size_t i = 0; i < monsters_.size(); ++i) {
      State& s = state[i];
      if (!s.shown) continue;
      const float dist = glm::length(body - s.at);
      if (!noCatch) closest = std::min(closest, dist);
      if (t < shield.green && dist < kVanish) s.shown = false;
      const Vec3 home = monsters_[i].home;
      if (!noHunt && floor == monsters_[i].floor && dist <= kRange)
        s.at += (body - s.at) / std::max(dist, 1e-5f) * std::min(monsters_[i].speed * kStep, dist);
      else if (glm::length(home - s.at) < kSnap) s.at = home;
      else s.at += glm::normalize(home - s.at) * monsters_[i].speed * kStep;
    }
    walker.advance(kStep);
  }
  const auto [floor, body] = walker.where();
  float atEnd = INFINITY;
  for (std::size_t i = 0; i < monsters_.size(); ++i)
    if (state[i].shown && monsters_[i].floor == floor) atEnd = std::min(atEnd, glm::length(body - state[i].at));
  return {closest, atEnd};
}

float Threats::nearestOn(int floor, Vec2 xz) const {
  float nearest = INFINITY;
  for (const Monster& m : monsters_)
    if (m.object->activeInHierarchy() && m.floor == floor)
      nearest = std::min(nearest, glm::length(bodyAt(floor, xz) - m.object->position()));
  return nearest;
}

}  // namespace dh::bot
