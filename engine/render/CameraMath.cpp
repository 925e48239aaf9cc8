/*
 * Builds the camera's matrices, takes the culling planes from their product, and decides by floor
 * number what is drawn or lit.
 */
#include "engine/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dh {

glm::mat4 viewMatrix(const CameraView& camera) {
  // Normalised, as a quaternion of another length would not cast to a pure rotation.
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(glm::normalize(camera.rotation));
  return glm::inverse(pose);
}

glm::mat4 projectionMatrix(const CameraView& camera, float aspect) {
  return glm::perspectiveLH_NO(glm::radians(camera.fovDegrees), aspect, camera.nearPlane, camera.farPlane);
}

Frustum::Frustum(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m
  // A point is inside clip space when -w <= x <= w, and likewise for y and z; each inequality
  // gives one plane, as a sum or difference of rows.
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals make the plane distances world lengths, which intersectsSphere() compares with
  // the radius.
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

// Errs towards visible: a sphere near a corner of the volume can pass every plane without touching
// it.
bool Frustum::intersectsSphere(glm::vec3 centre, float radius) const {
  for (const glm::vec4& p : planes_) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

bool Frustum::intersectsBox(glm::vec3 min, glm::vec3 max) const {
  for (const glm::vec4& p : planes_) {
    // The corner furthest along the plane's normal.
    const glm::vec3 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

bool floorInView(int floor, int cameraFloor) {
  // A camera on floor 1 sees floors 0 to 2, not 3.
  return floor == kAnyFloor || cameraFloor == kAnyFloor || (floor >= cameraFloor - 1 && floor <= cameraFloor + 1);
}

bool floorLit(int floor, int cameraFloor) {
  return floor == kAnyFloor || cameraFloor == kAnyFloor || floor == cameraFloor;
}

}  // namespace dh
