#include "tests/acceptance/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "game/Scripts/KarakterHareketleri/KameraMove.h"

namespace dh::bot {
namespace {

constexpr int kFinger = 0;             // the look field's touch
constexpr float kMaxTurn = 12.0f;      // degrees a frame
constexpr int kFingerFrames = 120;     // a finger is lifted and put down again after this many frames
constexpr float kWalkAngle = 30.0f;    // walks into a door only while facing it within this
constexpr float kStuckSeconds = 1.5f;  // no progress for this long ends a leg
// The hand reaches every kind of thing from this far, documents and money bags from farther.
constexpr float kHandReach = 1.75f, kPaperReach = 2.2f;
constexpr float kEyeHeight = 1.72f;  // the standing body's camera above its floor
// A drawer slides out, a door or a cushion swings open within this.
constexpr float kOpenSeconds = 1.0f;

float wrap(float degrees) { return std::remainder(degrees, 360.0f); }
float headingTo(Vec2 d) { return glm::degrees(std::atan2(d.x, d.y)); }

Object& found(Runtime& rt, const std::string& path) {
  Object* o = rt.findObject(path);
  if (!o) throw std::runtime_error("the house has no " + path);
  return *o;
}

bool within(const Object* o, const Object& whole) {
  for (; o; o = o->parent())
    if (o == &whole) return true;
  return false;
}

// The centre of what the view ray meets of an object.
Vec3 centreOf(const Object& o) { return o.collider ? o.position() + o.rotation() * o.collider->center : o.position(); }

// The piece of furniture that holds `item` (the part of the house right under a floor's group), or
// nothing for an item lying on its own.
const Object* furnitureOf(const Object& item) {
  for (const Object* o = item.parent(); o && o->parent(); o = o->parent())
    if (o->parent()->name().starts_with("Floor")) return o;
  return nullptr;
}

// What the hand may open on that furniture: drawers and doors that move, wardrobe doors and cushions
// (known by their tags), nearest to the item first.
std::vector<const Object*> openersOf(const Object& item) {
  std::vector<const Object*> found;
  const Object* piece = furnitureOf(item);
  if (!piece) return found;
  std::vector<const Object*> todo{piece};
  while (!todo.empty()) {
    const Object* o = todo.back();
    todo.pop_back();
    for (const Object* c : o->children()) todo.push_back(c);
    const std::string& tag = o->tag();
    const bool collectible = tag == "Belgeler" || tag == "Paralar" || tag.find("ksir") != std::string::npos ||
                             tag.starts_with("Fener") || o->name() == "EvAnahtari";
    if (o->collider && !collectible && (const_cast<Object*>(o)->animImpl() || !tag.empty())) found.push_back(o);
  }
  const Vec3 at = item.position();
  std::sort(found.begin(), found.end(), [&](const Object* a, const Object* b) {
    return glm::length(centreOf(*a) - at) < glm::length(centreOf(*b) - at);
  });
  return found;
}

}  // namespace

Bot::Bot(Sim& sim, const HouseMap& map, float dt)
    : rt_(sim.runtime()),
      map_(map),
      ui_(sim.ui()),
      dt_(dt),
      sensitivity_(std::stof(sim.get("KameraMove.Sensitivy"))),
      body_(found(rt_, "Cube.066")),
      lookField_(found(rt_, "HUD/TouchField")),
      stick_(found(rt_, "HUD/Stick")),
      hand_(found(rt_, "HUD/Hand")),
      journal_{{}, std::getenv("DREADHOUSE_BOT_LOG") != nullptr} {}

float Bot::degreesPerPixel() const {
  return sensitivity_ * KameraMove::kDegreesPerPixel * KameraMove::kReferenceHeight / rt_.screenSize().y;
}

bool Bot::press(const std::string& operation) {
  const bool shown = ui_.pressButtonBoundTo(operation);
  journal_ << "press " << operation << (shown ? "" : " (not shown)") << "\n";
  return shown;
}

bool Bot::inControl() const { return stick_.activeInHierarchy() && lookField_.activeInHierarchy(); }

bool Bot::alarmed() { return alarm_ && alarm_(); }

float Bot::yaw() const {
  const Vec3 f = body_.forward();
  return headingTo(Vec2(f.x, f.z));
}

// Positive looks down, as the camera's own pitch.
float Bot::pitch() const { return glm::degrees(std::asin(-std::clamp(rt_.mainCamera()->forward().y, -1.0f, 1.0f))); }

Spot Bot::where() const {
  const Vec3 p = body_.position();
  return {HouseMap::floorAt(p.y), Vec2(p.x, p.z)};
}

// The view turns by the finger's travel on the look field: degrees = pixels × sensitivity × dt. Dragging
// right turns right, dragging up looks up.
void Bot::step(float h, float v, float yawDegrees, float pitchDegrees, float frame) {
  ui_.holdFirstJoystick(h, v);
  const bool turning = yawDegrees != 0 || pitchDegrees != 0;
  if (finger_ && (!turning || ++fingerFrames_ > kFingerFrames || !lookField_.activeInHierarchy())) {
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
      *finger_ += Vec2(yawDegrees, -pitchDegrees) / degreesPerPixel();
      ui_.pointerMove(kFinger, *finger_);
    }
  }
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

// The stick pushed toward the point in the body's own frame: the body walks there at once, whichever
// way it faces.
bool Bot::walkLeg(const Spot& to, float tolerance) {
  float best = INFINITY, sinceBest = 0;
  for (;;) {
    if (alarmed()) return false;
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
    const Vec2 way = d / std::max(left, 1e-3f) * std::min(1.0f, 0.3f + left);
    const Vec3 right = body_.right(), forward = body_.forward();
    const float h = way.x * right.x + way.y * right.z, v = way.x * forward.x + way.y * forward.z;
    step(h, v, 0, std::clamp(-pitch() * 0.7f, -kMaxTurn, kMaxTurn));
  }
}

bool Bot::walk(const std::vector<Spot>& route) {
  for (std::size_t i = 1; i < route.size(); ++i)
    if (!walkLeg(route[i], i + 1 == route.size() ? 0.2f : 0.35f)) return false;
  return true;
}

bool Bot::walkTo(const Spot& to) {
  journal_ << "walk to " << to.floor << " (" << to.xz.x << ", " << to.xz.y << ")\n";
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto legs = map_.route(where(), to);
    if (!legs) {
      journal_ << "  no way there from " << where().floor << " (" << where().xz.x << ", " << where().xz.y << ")\n";
      return false;
    }
    if (walk(*legs)) return true;
    if (alarmed()) return false;
  }
  return false;
}

bool Bot::lookAt(Vec3 point) {
  for (float t = 0; t < 3.0f; t += dt_) {
    if (alarmed()) return false;
    const Vec3 d = point - rt_.mainCamera()->position();
    const float wantYaw = headingTo(Vec2(d.x, d.z));
    const float wantPitch = glm::degrees(std::atan2(-d.y, glm::length(Vec2(d.x, d.z))));
    if (std::abs(wrap(wantYaw - yaw())) < 0.7f && std::abs(wantPitch - pitch()) < 0.7f) return true;
    const float yawErr = wrap(wantYaw - yaw()), pitchErr = wantPitch - pitch();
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

bool Bot::handOfferedOn(const Object& target) {
  if (!lookAt(centreOf(target))) return false;
  idle(2 * dt_);
  return hand_.activeInHierarchy() && within(underCrosshair(), target);
}

std::vector<Spot> Bot::reachSpots(const Object& item, const HouseMap::Distances& distances) const {
  auto known = inReach_.find(&item);
  if (known == inReach_.end()) {
    auto places = placesInReach(item);
    if (places.empty()) return {};  // looked for again next time: what hid the places may have moved
    known = inReach_.emplace(&item, std::move(places)).first;
  }
  std::vector<std::pair<float, Spot>> spots;
  for (const Spot& s : known->second)
    if (const float walk = map_.at(distances, s); std::isfinite(walk)) spots.push_back({walk, s});
  std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Spot> out;
  out.reserve(spots.size());
  for (const auto& s : spots) out.push_back(s.second);
  return out;
}

std::vector<Spot> Bot::placesInReach(const Object& item) const {
  const Vec3 at = item.position();
  const int floor = HouseMap::floorAt(at.y + 0.5f);
  const auto openers = openersOf(item);
  const Vec3 front = openers.empty() ? at : centreOf(*openers.front());
  const Object* piece = furnitureOf(item);
  const float reach = item.tag() == "Belgeler" || item.tag() == "Paralar" ? kPaperReach : kHandReach;
  std::vector<Spot> spots, inReach;
  for (const Spot& s : map_.around(floor, Vec2(at.x, at.z), 0.5f, 1.3f)) {
    const Vec3 from(s.xz.x, HouseMap::floorY(floor) + kEyeHeight, s.xz.y);
    if (glm::length(at - from) > reach) continue;
    inReach.push_back(s);
    RayHit hit;
    const Vec3 dir = glm::normalize(front - from);
    // In sight: the thing, or what it lies in.
    const bool seen = !rt_.raycast(from, dir, glm::length(front - from) + 0.3f, hit) ||
                      glm::length(from + dir * hit.distance - front) < 0.6f ||
                      (piece && within(static_cast<const Object*>(hit.object), *piece));
    if (seen) spots.push_back(s);
  }
  // Something the hand opened may stand in the way of every one of them: the hand may still get past.
  return spots.empty() ? inReach : spots;
}

bool Bot::isOpen(const Object& o) const {
  const auto rest = restPoses_.find(&o);
  return rest != restPoses_.end() && (glm::length(o.position() - rest->second.first) > 0.05f ||
                                      std::abs(glm::dot(o.rotation(), rest->second.second)) < 0.999f);
}

bool Bot::takeHere(Object& item) {
  const auto openers = openersOf(item);
  for (const Object* o : openers) restPoses_.try_emplace(o, o->position(), o->rotation());
  // What stands open already stays so: a press would close it again.
  std::set<const Object*> opened;
  for (const Object* o : openers)
    if (isOpen(*o)) opened.insert(o);
  auto tryTaking = [&] {
    for (int round = 0; round < 6 && item.activeInHierarchy(); ++round) {
      if (handOfferedOn(item)) {
        journal_ << "  hand on " << item.name() << "\n";
        press("Raycasthit.El");
        idle(3 * dt_);
        continue;
      }
      if (alarmed()) return;
      // Hidden: the nearest drawer, door or cushion of its furniture not opened yet that the hand takes.
      const Object* opener = nullptr;
      for (const Object* o : openers)
        if (!opened.count(o) && handOfferedOn(*o)) {
          opener = o;
          break;
        }
      if (!opener) {
        const Object* seen = underCrosshair();
        journal_ << "  nothing to open (" << (seen ? seen->name() : "nothing") << " under the crosshair)\n";
        return;
      }
      journal_ << "  open " << opener->name() << "\n";
      opened.insert(opener);
      press("Raycasthit.El");
      idle(kOpenSeconds);
    }
  };
  tryTaking();
  // What lies low in a cabinet is seen from a seat.
  if (item.activeInHierarchy() && !alarmed() && press("KameraAnim.Down")) {
    idle(kOpenSeconds);
    tryTaking();
    press("KameraAnim.Up");
    idle(kOpenSeconds);
  }
  return !item.activeInHierarchy();
}

bool Bot::take(Object& item) {
  journal_ << "take " << item.name() << "\n";
  const auto spots = reachSpots(item, map_.distancesFrom(where()));
  for (std::size_t k = 0; k < spots.size() && k < 3; ++k) {
    if (!walkTo(spots[k])) {
      if (alarmed()) return false;
      continue;
    }
    if (takeHere(item)) return true;
    if (alarmed()) return false;
  }
  journal_ << "  not taken\n";
  return false;
}

void Bot::walkInto(Object& thing, float seconds) {
  journal_ << "walk into " << thing.name() << "\n";
  for (float t = 0; t < seconds; t += dt_) {
    const Vec3 d = thing.position() - body_.position();
    const float err = wrap(headingTo(Vec2(d.x, d.z)) - yaw());
    step(0, std::abs(err) < kWalkAngle ? 1.0f : 0.0f, std::clamp(err * 0.7f, -kMaxTurn, kMaxTurn), 0);
  }
}

}  // namespace dh::bot
