#pragma once
// The loaded scene as the renderer sees it: every shown mesh, light and the main camera, with the
// house's floor bands, the mood (near darkness, black fog) and the quality level.
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/render/RenderFrame.h"

namespace dh {

// Floors are 4.2 m apart with their surfaces at 1.8 + 4.2k; a band starts just under its surface so
// that the slab belongs to the floor standing on it.
constexpr float kFloorHeight = 4.2f;
constexpr float kFloorBandBase = 1.5f;
int floorAt(float y);

// The dark the house is played in.
struct Mood {
  glm::vec3 ambient{0.012f, 0.012f, 0.016f};
  Fog fog{glm::vec3(0.0f), 2.0f, 24.0f};
};

class SceneView {
 public:
  // Fills `frame` (its mesh and light lists reused) from the runtime's shown objects. Static meshes
  // are listed on every frame; the frame's staticVersion changes only when they do (a load, a static
  // object shown or hidden).
  void build(Runtime& rt, RenderFrame& frame, float time) const;
  Mood mood;
};

// The view from a scene object with a camera description (or defaults when it has none).
CameraView cameraViewOf(const Object& o);

}  // namespace dh
