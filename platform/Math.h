#pragma once
// Vectors, rotations and the number texts shown on screen.
//
// The world is left-handed like the game's content was authored: x right, y up, z forward.
// Euler angles are degrees applied about z, then x, then y (q = qy * qx * qz); a positive
// turn about x pitches the forward axis down, a positive turn about y turns it right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace dh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees (z, then x, then y).
Quat eulerToQuat(Vec3 degrees);
// Euler angles of a rotation, each in [0, 360). x is read from the matrix in [-90, 90]; at or near
// x = ±90 (gimbal lock) the whole turn about the vertical is read into y and z reads 0.
Vec3 quatToEuler(Quat q);

// Normalized linear interpolation along the shorter way, t limited to [0, 1].
Quat nlerpClamped(Quat from, Quat to, float t);
// Spherical interpolation along the shorter way, t limited to [0, 1].
Quat slerpClamped(Quat from, Quat to, float t);
// The rotation whose forward axis points along `forward` and whose up axis lies toward `up`.
// Returns identity for a zero forward.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

inline Vec3 forwardOf(Quat q) { return q * Vec3(0, 0, 1); }
inline Vec3 rightOf(Quat q) { return q * Vec3(1, 0, 0); }
inline Vec3 upOf(Quat q) { return q * Vec3(0, 1, 0); }
// Turn about the rotation's own (local) axis by degrees.
Quat rotateLocal(Quat q, Vec3 axis, float degrees);

// Unit vector, or the zero vector when the length is 1e-5 or less.
Vec3 normalizedOrZero(Vec3 v);

// The float's default decimal text: up to 7 significant digits, no trailing zeros ("4.25", "15", "0.3333333").
std::string floatText(float value);

}  // namespace dh
