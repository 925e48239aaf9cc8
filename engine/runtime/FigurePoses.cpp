#include "engine/runtime/FigurePoses.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace dh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFullWalk = 0.6f;  // m/s from which the limbs swing fully
constexpr float kJump = 8.0f;      // m/s: faster is a figure put elsewhere, not walking
constexpr float kEase = 8.0f;      // per second: how quickly the walk follows the speed
constexpr float kReachEase = 5.0f;
constexpr float kWalkLean = 6.0f;  // degrees forward while walking
constexpr float kReachLean = 12.0f;
constexpr float kReachRaise = -80.0f;  // the arms lifted forward, degrees about x

Object* findBelow(Object& o, const std::string& name) {
  for (Object* c : o.children()) {
    if (c->name() == name) return c;
    if (Object* d = findBelow(*c, name)) return d;
  }
  return nullptr;
}

float ease(float from, float to, float rate, float dt) { return from + (to - from) * (1 - std::exp(-rate * dt)); }

}  // namespace

const char* FigurePoses::jointName(Joint j) {
  static constexpr const char* kNames[kJoints] = {"Spine",  "Neck", "ShoulderL", "ShoulderR", "ElbowL",
                                                  "ElbowR", "HipL", "HipR",      "KneeL",     "KneeR"};
  return kNames[j];
}

void FigurePoses::attach(const SceneParts& scene) {
  for (Object* o : scene.objects) {
    if (!o->pose) continue;
    Figure f;
    f.object = o;
    f.desc = *o->pose;
    bool any = false;
    for (int j = 0; j < kJoints; ++j) {
      f.joints[j] = findBelow(*o, jointName(Joint(j)));
      if (f.joints[j]) f.rest[j] = f.joints[j]->localRotation(), any = true;
    }
    if (!any) {
      figures_.clear();
      throw std::runtime_error("object '" + o->path() + "': a pose needs joints below it (Spine, HipL, ...)");
    }
    f.clock = 1.7f * static_cast<float>(figures_.size());
    figures_.push_back(f);
  }
}

void FigurePoses::afterScripts(float dt, float) {
  if (dt <= 0) return;  // paused: every figure holds its pose
  const SceneObject* camera = rt_.mainCamera();
  for (Figure& f : figures_) {
    if (!f.object->activeInHierarchy()) {
      f.last.reset();
      continue;
    }
    step(f, dt, camera);
    apply(f);
  }
}

void FigurePoses::step(Figure& f, float dt, const SceneObject* camera) const {
  const Vec3 here = f.object->position();
  float measured = 0;
  if (f.last) {
    const Vec2 moved(here.x - f.last->x, here.z - f.last->z);
    measured = glm::length(moved) / dt;
    if (measured > kJump) measured = 0;
  }
  f.last = here;
  f.speed = ease(f.speed, measured, kEase, dt);
  f.walk = ease(f.walk, std::clamp(f.speed / kFullWalk, 0.0f, 1.0f), kEase, dt);
  const float near = camera ? glm::distance(camera->position(), here) : INFINITY;
  const float reach = std::clamp((f.desc.reach - near) / (0.5f * f.desc.reach), 0.0f, 1.0f);
  f.reach = ease(f.reach, reach, kReachEase, dt);
  f.phase = std::fmod(f.phase + kPi * f.speed / f.desc.stride * dt, 2 * kPi);
  f.clock += dt;
}

void FigurePoses::apply(Figure& f) {
  const float s = std::sin(f.phase), c = std::cos(f.phase);
  const float w = f.walk, r = f.reach, swing = f.desc.swing, t = f.clock;
  const float idle = f.desc.sway * (1 - 0.6f * w);
  auto set = [&](Joint j, Vec3 degrees) {
    if (f.joints[j]) f.joints[j]->setLocalRotation(f.rest[j] * eulerToQuat(degrees));
  };
  // Legs: a hip swings forward (negative about x) while its knee bends to carry the foot through.
  set(HipL, {-swing * w * s, 0, 0});
  set(HipR, {swing * w * s, 0, 0});
  set(KneeL, {1.2f * swing * w * std::max(0.0f, c), 0, 0});
  set(KneeR, {1.2f * swing * w * std::max(0.0f, -c), 0, 0});
  // Arms against the legs, hanging with the sway; reaching lifts them forward and a little inward.
  const float armSwing = 0.8f * swing * w * s * (1 - r);
  const float hang = 0.6f * idle * std::sin(0.7f * t + 1.0f);
  set(ShoulderL, {armSwing + hang + kReachRaise * r, 0, 10 * r});
  set(ShoulderR, {-armSwing + hang + kReachRaise * r, 0, -10 * r});
  set(ElbowL, {-(8 + 20 * w * std::max(0.0f, -s)) * (1 - r) - 20 * r, 0, 0});
  set(ElbowR, {-(8 + 20 * w * std::max(0.0f, s)) * (1 - r) - 20 * r, 0, 0});
  // The body sways while it stands, leans into its walk and into its reach, and twists with its steps.
  const float lean = kWalkLean * w + kReachLean * r;
  set(Spine, {lean + 0.4f * idle * std::sin(1.9f * t), 0.25f * swing * w * s, idle * std::sin(0.8f * t)});
  set(Neck, {-0.5f * lean, 1.5f * idle * std::sin(0.37f * t), 0.5f * idle * std::sin(0.55f * t + 2.0f)});
}

}  // namespace dh
