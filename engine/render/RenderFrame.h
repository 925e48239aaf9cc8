#pragma once
// What the renderer draws in one frame: a plain description, filled by whoever owns the scene.
// The renderer knows nothing of scene objects; the world is metres, y up, left-handed (z forward).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Shape.h"
#include "engine/render/Materials.h"

namespace dh {

// A floor index for things that belong to no floor (stairwells, the outside): always drawn and lit.
constexpr int kAnyFloor = INT_MIN;

struct MeshModel;  // ShapeMesh.h

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};  // looks along rotation * +z, up is rotation * +y
  float fovDegrees = 60;           // vertical
  float nearPlane = 0.05f;
  float farPlane = 60;
  int floor = 0;  // the floor it stands on: floors further than one away are not drawn
};

struct MeshInstance {
  Shape shape = Shape::Box;
  // Full extent, centred on the object: box edges; cylinder, capsule and cone: diameter x, height y,
  // diameter z; sphere: diameters; plane: x by z, facing +y.
  glm::vec3 size{1.0f};
  glm::mat4 world{1.0f};        // object to world (position, rotation, scale)
  glm::vec4 color{1, 1, 1, 1};  // straight alpha; below 1 is drawn blended after the opaque pass
  glm::vec3 emissive{0.0f};     // glows with no light (eyes, bulbs)
  Material material = Material::Plaster;
  // When set, the triangles drawn instead of the shape, with their own colours, glow and materials
  // (`color` then only says whether they are blended); `size` is their extent around `centre`.
  std::shared_ptr<const MeshModel> model;
  glm::vec3 centre{0.0f};  // the middle of the extent, in the object's frame
  int floor = kAnyFloor;

  glm::vec3 worldCentre() const { return glm::vec3(world * glm::vec4(centre, 1.0f)); }
  // Half the extent of the turned, scaled box along the world axes.
  glm::vec3 worldHalfExtent() const {
    const glm::mat3 turn(world);
    const glm::vec3 h = size * 0.5f;
    return glm::abs(turn[0]) * h.x + glm::abs(turn[1]) * h.y + glm::abs(turn[2]) * h.z;
  }
};

enum class LightType : std::uint8_t { Point, Spot };

struct Light {
  LightType type = LightType::Point;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0, 0, 1};  // spot lights: where the cone points
  glm::vec3 color{1.0f};
  float intensity = 1;
  float range = 8;              // no light at or beyond this distance
  float coneAngleDegrees = 45;  // spot lights: full opening angle; the edge is soft
  int floor = kAnyFloor;        // lights of floors other than the camera's are left out
};

// Distance fog: nothing fades before `start`, everything is the fog colour from `end` on.
struct Fog {
  glm::vec3 color{0.0f};
  float start = 2;
  float end = 24;
};

// The meshes that never move, merged by the renderer into one buffer per floor. A list is never
// changed once made: whoever fills the frames hands on the same list from frame to frame and makes a
// new one when the set changes (a load, a static object shown or hidden). The renderer rebuilds its
// batches when a frame brings a list other than the one it built, and reads the list on no other frame.
using StaticMeshes = std::shared_ptr<const std::vector<MeshInstance>>;
inline StaticMeshes staticMeshes(std::vector<MeshInstance> meshes) {
  return std::make_shared<const std::vector<MeshInstance>>(std::move(meshes));
}

struct RenderFrame {
  CameraView camera;
  std::vector<MeshInstance> meshes;  // what moves, listed every frame
  StaticMeshes statics;              // none: no static meshes
  std::vector<Light> lights;
  glm::vec3 ambient{0.012f, 0.012f, 0.016f};
  Fog fog;
  glm::vec3 clearColor{0.0f};
  int quality = 2;  // 0..4, see Quality.h
  float time = 0;   // seconds; moves the film grain
};

// How far the camera sees anything: past the fog's end, where the fog is the clear colour, nothing
// drawn would show.
inline float visibleFarPlane(const RenderFrame& frame) {
  return frame.fog.color == frame.clearColor ? std::min(frame.camera.farPlane, frame.fog.end) : frame.camera.farPlane;
}

}  // namespace dh
