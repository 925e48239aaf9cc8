#include "physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/trigonometric.hpp>

#include "physics/BulletMath.h"
#include "physics/CollisionGroups.h"
#include "physics/QueryCallbacks.h"

namespace dh::physics {

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
constexpr float kTiny = 1e-5f;
constexpr float kGroundProbe = 0.05f;  // how far below the skin the grounded test looks
const btVector3 kUp(0, 1, 0);

btTransform at(const btVector3& origin) { return btTransform(btQuaternion::getIdentity(), origin); }

}  // namespace

CharacterMover::CharacterMover(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner,
                               const CharacterSettings& settings, glm::vec3 centre)
    : WorldObject(
          world, changes, owner, kCharacterGroup, glm::vec3(0.0f),
          std::make_unique<btCapsuleShape>(settings.radius, std::max(0.0f, settings.height - 2.0f * settings.radius))),
      settings_(settings),
      centre_(toBt(centre)) {
  // A kinematic body, so that rays find it and dynamic bodies collide with it.
  auto body = std::make_unique<btRigidBody>(0.0f, nullptr, &shape());
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setActivationState(DISABLE_DEACTIVATION);
  body->setWorldTransform(at(centre_));
  body->setInterpolationWorldTransform(at(centre_));
  attach(std::move(body));
  grounded_ = probeGround();
}

CharacterMover::~CharacterMover() = default;

btCapsuleShape& CharacterMover::capsule() { return static_cast<btCapsuleShape&>(shape()); }
const btCapsuleShape& CharacterMover::capsule() const {
  return static_cast<const btCapsuleShape&>(*object().getCollisionShape());
}

glm::vec3 CharacterMover::position() const { return toGlm(centre_); }

void CharacterMover::setPosition(glm::vec3 centre) {
  centre_ = toBt(centre);
  place();
  // No velocity from a teleport for the bodies around it.
  btRigidBody::upcast(&object())->setInterpolationWorldTransform(at(centre_));
  grounded_ = probeGround();
}

void CharacterMover::move(glm::vec3 displacement, float dt) {
  if (!enabled()) {
    velocity_ = glm::vec3(0.0f);
    return;
  }
  const bool standing = displacement == glm::vec3(0.0f);
  if (standing && restedAt_ == changes()) {
    for (void* owner : moveTouches_) touchOwner(owner);
    velocity_ = glm::vec3(0.0f);
    return;
  }
  moveTouches_.clear();
  recording_ = true;
  const btVector3 start = centre_;
  const bool startedGrounded = grounded_;
  depenetrate();
  const btVector3 delta = toBt(displacement);
  const btVector3 horizontal(delta.x(), 0, delta.z());
  const float speed = dt > 0.0f ? horizontal.length() / dt : 0.0f;
  if (delta.y() > 0.0f) {
    slide(delta, Slide::Any, speed);  // rising: no steps, no snapping down
  } else {
    // Step up, walk, step back down onto the floor; on the ground, snap down as far as a step, so that
    // walking down stairs or a slope keeps it on them.
    const bool wasGrounded = grounded_;
    float raised = 0.0f;
    if (horizontal.length2() > kTiny * kTiny) {
      if (wasGrounded) raised = stepUp();
      slide(horizontal, Slide::NoClimbing, speed);
    }
    stepDown(raised - delta.y(), wasGrounded ? settings_.stepHeight : 0.0f, speed);
  }
  place();
  grounded_ = probeGround();
  velocity_ = dt > 0.0f ? toGlm((centre_ - start) / dt) : glm::vec3(0.0f);
  collectTouching();
  recording_ = false;
  restedAt_ = standing && centre_ == start && grounded_ == startedGrounded ? changes() : kNoRest;
}

// Sweeps a skin further than asked, so that a move ending just short of a surface still keeps its skin.
std::optional<CharacterMover::Hit> CharacterMover::sweep(const btVector3& direction, float length) const {
  const btVector3 to = centre_ + direction * (length + settings_.skinWidth);
  ClosestSweep result(centre_, to, kSolidGroups, &object());
  world().convexSweepTest(&capsule(), at(centre_), at(to), result);
  if (!result.hasHit()) return std::nullopt;
  return Hit{result.m_closestHitFraction * (length + settings_.skinWidth), result.m_hitNormalWorld.normalized(),
             result.m_hitPointWorld, result.m_hitCollisionObject};
}

float CharacterMover::freeLength(const std::optional<Hit>& hit, float length) const {
  return hit ? std::clamp(hit->distance - settings_.skinWidth, 0.0f, length) : length;
}

void CharacterMover::slide(btVector3 delta, Slide mode, float speed) {
  const btVector3 intended = delta;
  for (int i = 0; i < kMaxSlides && delta.length2() > kTiny * kTiny; ++i) {
    const float length = delta.length();
    const btVector3 direction = delta / length;
    const std::optional<Hit> hit = sweep(direction, length);
    const float travel = freeLength(hit, length);
    centre_ += direction * travel;
    if (!hit) return;
    touch(*hit->object);
    push(*hit, direction, speed);
    btVector3 normal = hit->normal;
    if (mode == Slide::NoClimbing && !walkable(normal)) {
      // A wall: slide along it without being lifted by its slant.
      normal.setY(0);
      if (normal.length2() < kTiny) return;
      normal.normalize();
    }
    delta = direction * (length - travel);
    delta -= normal * delta.dot(normal);
    if (delta.dot(intended) <= 0.0f) return;  // pushed back: wedged in a corner
  }
}

float CharacterMover::stepUp() {
  const float raised = freeLength(sweep(kUp, settings_.stepHeight), settings_.stepHeight);
  centre_ += kUp * raised;
  return raised;
}

void CharacterMover::stepDown(float committed, float snap, float speed) {
  const float reach = committed + snap;
  if (reach <= kTiny) return;
  if (const std::optional<Hit> hit = sweep(-kUp, reach)) {
    const btVector3 landed = centre_ - kUp * freeLength(hit, reach);
    if (standsOn(*hit, landed)) {
      centre_ = landed;
      touch(*hit->object);
      return;
    }
  }
  // Nothing to stand on within reach: go down only as far as the move asked, sliding off steep slopes.
  if (committed > kTiny) slide(-kUp * committed, Slide::Any, speed);
}

bool CharacterMover::walkable(const btVector3& normal) const {
  return normal.dot(kUp) >= std::cos(glm::radians(settings_.slopeLimitDegrees)) - kTiny;
}

// Standing on walkable ground, or on an edge with walkable ground under the centre within a step (the
// capsule's round bottom resting on a step's edge while climbing it). An edge with a drop under the centre
// is not ground: the capsule rolls off it.
bool CharacterMover::standsOn(const Hit& hit, const btVector3& centre) const {
  if (walkable(hit.normal)) return true;
  const float reach = settings_.height / 2.0f + settings_.stepHeight + settings_.skinWidth;
  ClosestRay ray(centre, centre - kUp * reach, kSolidGroups, owner());
  world().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  return ray.hasHit() && walkable(ray.m_hitNormalWorld);
}

bool CharacterMover::probeGround() const {
  const std::optional<Hit> hit = sweep(-kUp, kGroundProbe);
  return hit && standsOn(*hit, centre_);
}

void CharacterMover::depenetrate() {
  for (int i = 0; i < kMaxDepenetrations; ++i) {
    place();
    Contacts contacts(&object(), kSolidGroups, 0.0f);
    world().contactTest(&object(), contacts);
    const auto deepest = std::min_element(contacts.found.begin(), contacts.found.end(),
                                          [](const auto& x, const auto& y) { return x.distance < y.distance; });
    if (deepest == contacts.found.end() || deepest->distance > -kTiny) return;
    centre_ += deepest->normal * (settings_.skinWidth - deepest->distance);
  }
  place();
}

void CharacterMover::collectTouching() {
  Contacts contacts(&object(), kAllGroups, 2.0f * settings_.skinWidth);
  world().contactTest(&object(), contacts);
  for (const auto& contact : contacts.found) {
    if (contact.distance <= 2.0f * settings_.skinWidth) touch(*contact.other);
  }
}

// Drives a dynamic body it walks into at the walking speed, as far as the pushing mass allows.
void CharacterMover::push(const Hit& hit, const btVector3& direction, float speed) {
  btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(hit.object));
  if (!body || body->isStaticOrKinematicObject() || speed <= 0.0f) return;
  const btVector3 pushDirection = -hit.normal;
  const float wanted = speed * std::max(0.0f, direction.dot(pushDirection));
  const btVector3 arm = hit.point - body->getCenterOfMassPosition();
  const float current = body->getVelocityInLocalPoint(arm).dot(pushDirection);
  if (current >= wanted) return;
  const float impulse = std::min((wanted - current) / body->computeImpulseDenominator(hit.point, pushDirection),
                                 settings_.pushMass * wanted);
  body->activate(true);
  body->applyImpulse(pushDirection * impulse, arm);
}

void CharacterMover::touch(const btCollisionObject& other) {
  void* owner = worldObjectOf(other).owner();
  if (recording_) moveTouches_.push_back(owner);
  touchOwner(owner);
}

void CharacterMover::touchOwner(void* owner) {
  if (std::find(touched_.begin(), touched_.end(), owner) == touched_.end()) touched_.push_back(owner);
}

std::vector<void*> CharacterMover::takeTouched() {
  if (enabled()) collectTouching();
  std::vector<void*> out;
  out.swap(touched_);
  return out;
}

void CharacterMover::place() {
  object().setWorldTransform(at(centre_));
  changed();
  if (enabled()) world().updateSingleAabb(&object());
}

}  // namespace dh::physics
