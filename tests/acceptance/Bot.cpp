#include "tests/acceptance/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dh::bot {
namespace {

constexpr int kFinger = 0;             // the look field's touch
constexpr float kMaxTurn = 12.0f;      // degrees a frame
constexpr int kFingerFrames = 120;     // a finger is lifted and put down again after this many frames
constexpr float kWalkAngle = 30.0f;    // walks only while facing its point within this
constexpr float kStuckSeconds = 1.5f;  // no progress for this long ends a leg
// The hand reaches every kind of thing from this far.
constexpr float kHandReach = 1.75f;
// A monster closer than this sends the bot away; one this close to an item makes the bot leave it for now.
constexpr float kDanger = 2.5f, kKeepAway = 5.0f;

float wrap(float degrees) { return std::remainder(degrees, 360.0f); }
float headingTo(Vec2 d) { return glm::degrees(std::atan2(d.x, d.y)); }

Object& found(Runtime& rt, const std::string& path) {
  Object* o = rt.findObject(path);
  if (!o) throw std::runtime_error("the house has no " + path);
  return *o;
}

}  // namespace

Bot::Bot(Sim& sim, const HouseMap& map, float dt)
    : sim_(sim),
      rt_(sim.runtime()),
      map_(map),
      ui_(*rt_.subsystem<UiScene>()),
      dt_(dt),
      sensitivity_(std::stof(sim.get("KameraMove.Sensitivy"))),
      body_(found(rt_, "Cube.066")),
      lookField_(found(rt_, "HUD/TouchField")),
      journal_{{}, std::getenv("DREADHOUSE_BOT_LOG") != nullptr} {
  for (const auto& o : rt_.objects())
    if (o->tag().starts_with("Korku") && o->name().starts_with("Korku")) monsters_.push_back(o.get());
}

float Bot::monsterDistance(int floor, Vec2 xz) const {
  float nearest = INFINITY;
  for (const Object* m : monsters_) {
    const Vec3 p = m->position();
    if (m->activeInHierarchy() && HouseMap::floorAt(p.y) == floor)
      nearest = std::min(nearest, glm::length(Vec2(p.x, p.z) - xz));
  }
  return nearest;
}

bool Bot::threatened() const { return monsterDistance(where().floor, where().xz) < kDanger; }

bool Bot::press(const std::string& operation) {
  const bool shown = ui_.pressButtonBoundTo(operation);
  journal_ << "press " << operation << (shown ? "" : " (not shown)") << "\n";
  return shown;
}

float Bot::yaw() const {
  const Vec3 f = body_.forward();
  return headingTo(Vec2(f.x, f.z));
}

// Positive looks down, as the camera's own pitch.
float Bot::pitch() const { return glm::degrees(std::asin(-std::clamp(rt_.mainCamera()->forward().y, -1.0f, 1.0f))); }

float Bot::comingYaw() const {
  float y = yaw();
  for (const Vec2& t : inFlight_) y += t.x;
  return y;
}

float Bot::comingPitch() const {
  float p = pitch();
  for (const Vec2& t : inFlight_) p += t.y;
  return p;
}

Spot Bot::where() const {
  const Vec3 p = body_.position();
  return {HouseMap::floorAt(p.y), Vec2(p.x, p.z)};
}

// The view turns by the finger's travel on the look field: degrees = pixels × sensitivity × dt. Dragging
// right turns right, dragging up looks up.
void Bot::step(float h, float v, float yawDegrees, float pitchDegrees, float frame) {
  ui_.holdFirstJoystick(h, v);
  const bool turning = yawDegrees != 0 || pitchDegrees != 0;
  if (finger_ && (!turning || ++fingerFrames_ > kFingerFrames)) {
    ui_.pointerUp(kFinger, *finger_);
    finger_.reset();
  }
  if (turning && lookField_.activeInHierarchy()) {
    if (!finger_) {
      finger_ = ui_.rectCentre(lookField_);
      fingerFrames_ = 0;
      if (finger_) ui_.pointerDown(kFinger, *finger_);
    }
    if (finger_) {
      *finger_ += Vec2(yawDegrees, -pitchDegrees) / (sensitivity_ * dt_);
      ui_.pointerMove(kFinger, *finger_);
    }
  }
  inFlight_[nextFlight_] = finger_ ? Vec2(yawDegrees, pitchDegrees) : Vec2(0);
  nextFlight_ = (nextFlight_ + 1) % kLag;
  rt_.frame(frame > 0 ? frame : dt_);
  played_ += frame > 0 ? frame : dt_;
}

void Bot::idle(float seconds, float frame) {
  const float dt = frame > 0 ? frame : dt_;
  for (float t = 0; t < seconds; t += dt) step(0, 0, 0, 0, dt);
}

bool Bot::waitFor(const std::function<bool()>& done, float seconds, float frame) {
  const float dt = frame > 0 ? frame : dt_;
  for (float t = 0; t < seconds; t += dt) {
    if (done()) return true;
    step(0, 0, 0, 0, dt);
  }
  return done();
}

bool Bot::walkLeg(const Spot& to, float tolerance) {
  float best = INFINITY, sinceBest = 0;
  for (;;) {
    if (!fleeing_ && threatened()) {
      journal_ << "  a monster comes\n";
      return false;
    }
    const Vec2 d = to.xz - where().xz;
    const float left = glm::length(d);
    if (left < tolerance && where().floor == to.floor) return true;
    if (left < best - 0.05f) {
      best = left;
      sinceBest = 0;
    } else if ((sinceBest += dt_) > kStuckSeconds) {
      journal_ << "  stuck at " << where().floor << " (" << where().xz.x << ", " << where().xz.y << ") on the way to ("
               << to.xz.x << ", " << to.xz.y << ")\n";
      return false;
    }
    const float err = wrap(headingTo(d) - comingYaw());
    const float turn = std::clamp(err * 0.7f, -kMaxTurn, kMaxTurn);
    const float ahead = std::abs(err) < kWalkAngle ? std::min(1.0f, 0.3f + left) : 0.0f;
    step(0, ahead, std::abs(err) > 1 ? turn : 0, std::clamp(-comingPitch() * 0.7f, -kMaxTurn, kMaxTurn));
  }
}

bool Bot::walkTo(const Spot& to) {
  journal_ << "walk to " << to.floor << " (" << to.xz.x << ", " << to.xz.y << ")\n";
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto legs = map_.route(where(), to);
    if (!legs) {
      journal_ << "  no way there from " << where().floor << " (" << where().xz.x << ", " << where().xz.y << ")\n";
      return false;
    }
    bool arrived = true;
    for (std::size_t i = 1; i < legs->size() && arrived; ++i)
      arrived = walkLeg((*legs)[i], i + 1 == legs->size() ? 0.2f : 0.35f);
    if (arrived) return true;
    if (!fleeing_ && threatened()) return false;
  }
  return false;
}

bool Bot::lookAt(Vec3 point) {
  for (float t = 0; t < 3.0f; t += dt_) {
    const Vec3 d = point - rt_.mainCamera()->position();
    const float wantYaw = headingTo(Vec2(d.x, d.z));
    const float wantPitch = glm::degrees(std::atan2(-d.y, glm::length(Vec2(d.x, d.z))));
    if (std::abs(wrap(wantYaw - yaw())) < 0.7f && std::abs(wantPitch - pitch()) < 0.7f) return true;
    const float yawErr = wrap(wantYaw - comingYaw()), pitchErr = wantPitch - comingPitch();
    step(0, 0, std::clamp(yawErr * 0.7f, -kMaxTurn, kMaxTurn), std::clamp(pitchErr * 0.7f, -kMaxTurn, kMaxTurn));
  }
  journal_ << "  could not settle the view\n";
  return false;
}

Object* Bot::underCrosshair(float reach) const {
  SceneObject* camera = rt_.mainCamera();
  RayHit hit;
  if (!rt_.raycast(camera->position(), camera->forward(), reach, hit)) return nullptr;
  return static_cast<Object*>(hit.object);
}

bool Bot::take(Object& item) {
  journal_ << "take " << item.name() << "\n";
  const Vec3 at = item.position();
  const int floor = HouseMap::floorAt(at.y + 0.5f);
  Object& hand = found(rt_, "HUD/Hand");
  // Places in reach from which the eye sees the item, or what holds it, first.
  const float eye = rt_.mainCamera()->position().y - HouseMap::floorY(where().floor);
  const auto distances = map_.distancesFrom(where());
  std::vector<std::pair<float, Spot>> spots;
  for (const Spot& s : map_.around(floor, Vec2(at.x, at.z), 0.5f, 1.3f)) {
    const Vec3 from(s.xz.x, HouseMap::floorY(floor) + eye, s.xz.y);
    RayHit hit;
    const Vec3 dir = glm::normalize(at - from);
    if (glm::length(at - from) > kHandReach) continue;
    const bool seen = !rt_.raycast(from, dir, glm::length(at - from) + 0.3f, hit) ||
                      glm::length(from + dir * hit.distance - at) < 0.6f;
    const float walk = map_.at(distances, s);
    if (seen && std::isfinite(walk)) spots.push_back({walk, s});
  }
  std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < spots.size() && k < 4; ++k) {
    if (!walkTo(spots[k].second)) continue;
    for (int press = 0; press < 4 && !threatened(); ++press) {
      lookAt(item.position());
      idle(2 * dt_);
      Object* seen = underCrosshair();
      if (!seen || !hand.activeInHierarchy()) {
        journal_ << "  the hand is not offered (" << (seen ? seen->name() : "nothing") << " under the crosshair)\n";
        break;
      }
      journal_ << "  hand on " << seen->name() << "\n";
      if (!this->press("Raycasthit.El")) break;
      idle(seen == &item ? 2 * dt_ : 1.0f);  // a drawer slides out, a door swings open
      if (!item.activeInHierarchy()) return true;
    }
  }
  journal_ << "  not taken\n";
  return false;
}

Object* Bot::takeNearest(const std::vector<Object*>& items) {
  const auto distances = map_.distancesFrom(where());
  std::vector<std::pair<float, Object*>> byWalk;
  for (Object* item : items) {
    if (!item->activeInHierarchy()) continue;
    const Vec3 at = item->position();
    const int floor = HouseMap::floorAt(at.y + 0.5f);
    if (monsterDistance(floor, Vec2(at.x, at.z)) < kKeepAway) continue;
    float walk = INFINITY;
    for (const Spot& s : map_.around(floor, Vec2(at.x, at.z), 0.5f, 1.3f)) walk = std::min(walk, map_.at(distances, s));
    if (std::isfinite(walk)) byWalk.push_back({walk, item});
  }
  std::sort(byWalk.begin(), byWalk.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [walk, item] : byWalk) {
    if (take(*item)) return item;
    if (threatened()) return nullptr;
  }
  return nullptr;
}

void Bot::flee() {
  const Spot here = where();
  journal_ << "flee from " << here.floor << " (" << here.xz.x << ", " << here.xz.y << ")\n";
  const auto distances = map_.distancesFrom(here);
  std::optional<Spot> best;
  float bestAway = 0;
  for (const Spot& s : map_.around(here.floor, here.xz, 4.0f, 14.0f)) {
    const float walk = map_.at(distances, s);
    const float away = monsterDistance(s.floor, s.xz);
    if (walk < 18.0f && away > bestAway) {
      best = s;
      bestAway = away;
    }
  }
  fleeing_ = true;
  if (best) walkTo(*best);
  fleeing_ = false;
}

void Bot::walkInto(Object& thing, float seconds) {
  journal_ << "walk into " << thing.name() << "\n";
  for (float t = 0; t < seconds; t += dt_) {
    const Vec3 d = thing.position() - body_.position();
    const float err = wrap(headingTo(Vec2(d.x, d.z)) - comingYaw());
    step(0, std::abs(err) < kWalkAngle ? 1.0f : 0.0f, std::clamp(err * 0.7f, -kMaxTurn, kMaxTurn), 0);
  }
}

}  // namespace dh::bot
