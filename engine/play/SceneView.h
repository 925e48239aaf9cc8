#pragma once
// The loaded scene as the renderer sees it: every shown mesh, light and the main camera, on the floors
// of the scene's storeys, the mood (near darkness, black fog) and the quality level.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/RenderFrame.h"

namespace dh {

// The floor a height lies on; kAnyFloor in a scene with no storeys.
int floorAt(const std::optional<FloorBands>& floors, float y);

// The dark the house is played in.
struct Mood {
  // Enough to make out the room's shapes beyond the torch; the baked occlusion darkens its corners.
  glm::vec3 ambient{0.05f, 0.05f, 0.062f};
  Fog fog{glm::vec3(0.0f), 2.0f, 24.0f};
};

// A light that a camera object carries (the torch in the player's hand): where it sits in that
// camera's own frame.
struct CarriedLight {
  std::size_t light;  // in the frame's lights
  glm::vec3 position;
  glm::vec3 direction;
};

class SceneView {
 public:
  // Fills `frame` (its mesh and light lists reused) from the runtime's shown objects. The frame's
  // static list is the one handed on the frame before unless the set of shown static meshes changed
  // (a load, a static object shown or hidden): only then are their instances made again, in a new
  // list. A moving mesh's instance is made again only when its object has moved or the list of shown
  // moving meshes changed there. `carried`, when given, gets the lights carried by camera objects.
  void build(Runtime& rt, RenderFrame& frame, float time, std::vector<CarriedLight>* carried = nullptr);
  Mood mood;

 private:
  // A mesh's parts or model file made into one model, held for as long as what it was made of is
  // (which keeps that address from naming anything else meanwhile).
  struct SharedModel {
    std::shared_ptr<const void> source;
    std::shared_ptr<const MeshModel> model;
    float alpha = 1;  // the most see-through part's
  };
  const SharedModel& sharedModel(const std::shared_ptr<const void>& source, const std::function<MeshModel()>& make,
                                 float alpha);
  MeshInstance instanceOf(const Object& o, const std::optional<FloorBands>& floors);

  // A new load (or another runtime) starts every list afresh: its objects may sit at the old ones'
  // addresses.
  void startScene(const Runtime& rt);

  // What a moving mesh's instance was last made from: the object, and its placeVersion() then.
  struct Moving {
    const Object* object;
    std::uint64_t place;
  };

  std::map<const void*, SharedModel> models_;
  const Runtime* runtime_ = nullptr;
  std::uint64_t scene_ = 0;                   // the runtime's scenesUnloaded() the lists below belong to
  std::uint64_t shownChanges_ = 0;            // the runtime's shownChanges() the static list was checked at
  std::vector<const Object*> staticObjects_;  // the scene's objects with a static mesh, in scene order
  std::vector<const Object*> others_;         // with a moving mesh or a light, in scene order
  StaticMeshes statics_;                      // the shown static meshes, in scene order
  std::vector<const Object*> staticsFrom_;    // the objects they were made of
  std::vector<const Object*> shownStatics_;   // the ones shown now, to compare
  std::vector<Moving> movingFrom_;            // the moving meshes' sources, in the order of `moving_`
  std::vector<MeshInstance> moving_;
};

// Places the carried lights as their cameras would hold them if they stood at `view`.
void carryLights(const std::vector<CarriedLight>& carried, const CameraView& view,
                 const std::optional<FloorBands>& floors, std::vector<Light>& lights);

// The view from a scene object with a camera description (or defaults when it has none).
CameraView cameraViewOf(const Object& o, const std::optional<FloorBands>& floors);

}  // namespace dh
