#pragma once
// View and projection of the camera in the left-handed world, and the view volume for culling.
#include <array>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace dh {

glm::mat4 viewMatrix(const CameraView& camera);
// GL clip space (depth -1..1); the camera looks along +z.
glm::mat4 projectionMatrix(const CameraView& camera, float aspect);

// The six planes of a view volume, pointing inwards.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  bool intersectsSphere(glm::vec3 centre, float radius) const;
  bool intersectsBox(glm::vec3 min, glm::vec3 max) const;

 private:
  std::array<glm::vec4, 6> planes_{};
};

// Whether something on `floor` is drawn for a camera on `cameraFloor`: its own floor and the ones
// right above and below (through stairwells), plus anything on no floor.
bool floorInView(int floor, int cameraFloor);
// Whether a light on `floor` lights the scene of a camera on `cameraFloor`: only lights of its own
// floor (there are no shadows to stop the others shining through the slabs).
bool floorLit(int floor, int cameraFloor);

}  // namespace dh
