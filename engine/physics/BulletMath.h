/*
 * Converts vectors, rotations and poses between glm and Bullet, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "physics/Pose.h"

namespace dh::physics {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// Bullet's quaternion constructor takes w last and glm's takes it first, hence the changed order.
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.rotation), toBt(pose.position)); }
inline Pose toPose(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

}  // namespace dh::physics
