// Rotations as the game's content reads and writes them: Euler angles applied z, then x, then y.
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/Math.h"

namespace dh {
namespace {

constexpr float kDegPerRad = 57.29578f;

float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w = 0;  // -tiny + 360 rounds up to 360
  return w;
}

Quat axisTurn(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

Quat eulerToQuat(Vec3 d) { return axisTurn({0, 1, 0}, d.y) * axisTurn({1, 0, 0}, d.x) * axisTurn({0, 0, 1}, d.z); }

Vec3 quatToEuler(Quat q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  // Within a small band of ±90 degrees the turns about y and z cannot be told apart: read all of it
  // into y so that a door swinging between two x = 90 rotations keeps reading x = 90.
  constexpr float kGimbal = 0.9999f;
  float x, y, z;
  if (std::fabs(sinX) > kGimbal) {
    x = sinX > 0 ? 90.0f : -90.0f;
    y = std::atan2(-m[0][2], m[0][0]) * kDegPerRad;
    z = 0;
  } else {
    x = std::asin(sinX) * kDegPerRad;
    y = std::atan2(m[2][0], m[2][2]) * kDegPerRad;
    z = std::atan2(m[0][1], m[1][1]) * kDegPerRad;
  }
  return {wrapDegrees(x), wrapDegrees(y), wrapDegrees(z)};
}

Quat nlerpClamped(Quat from, Quat to, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  if (glm::dot(from, to) < 0) to = -to;
  Quat r(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
         from.z + (to.z - from.z) * t);
  return glm::normalize(r);
}

Quat slerpClamped(Quat from, Quat to, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::slerp(from, to, t));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // looking straight up or down
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat rotateLocal(Quat q, Vec3 axis, float degrees) { return glm::normalize(q * axisTurn(axis, degrees)); }

Vec3 normalizedOrZero(Vec3 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}

}  // namespace dh
