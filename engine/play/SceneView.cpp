#include "engine/play/SceneView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace dh {

namespace {

Material materialOf(const std::string& name) { return materialNamed(name).value_or(Material::Plaster); }

// Something taller than a storey (a stairwell, an outer wall) belongs to no one floor.
int floorOfMesh(const std::optional<FloorBands>& floors, const glm::mat4& world, glm::vec3 size) {
  if (!floors) return kAnyFloor;
  const float height = std::abs(glm::vec3(world * glm::vec4(0, size.y, 0, 0)).y);
  return height > floors->step ? kAnyFloor : floors->at(world[3].y);
}

MeshInstance instanceOf(const Object& o, const std::optional<FloorBands>& floors) {
  MeshInstance m;
  m.shape = static_cast<MeshShape>(o.mesh->shape);
  m.size = o.mesh->size;
  m.world = o.worldMatrix();
  m.color = {o.mesh->color.r, o.mesh->color.g, o.mesh->color.b, o.mesh->color.a};
  m.emissive = o.mesh->emissive;
  m.material = materialOf(o.mesh->material);
  m.isStatic = o.isStatic;
  m.floor = floorOfMesh(floors, m.world, m.size);
  return m;
}

Light lightOf(const Object& o, const std::optional<FloorBands>& floors) {
  Light l;
  l.type = o.light->spot ? LightType::Spot : LightType::Point;
  l.position = o.position();
  l.direction = o.rotation() * glm::vec3(0, 0, 1);
  l.color = o.light->color;
  l.intensity = o.light->intensity;
  l.range = o.light->range;
  l.coneAngleDegrees = o.light->angle;
  l.floor = floorAt(floors, l.position.y);
  return l;
}

// The nearest object above `o` with a camera, or null.
const Object* carryingCamera(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (p->camera) return p;
  return nullptr;
}

// Mixes a value into a running hash (boost's combine).
void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

}  // namespace

int floorAt(const std::optional<FloorBands>& floors, float y) { return floors ? floors->at(y) : kAnyFloor; }

CameraView cameraViewOf(const Object& o, const std::optional<FloorBands>& floors) {
  CameraView c;
  c.position = o.position();
  c.rotation = o.rotation();
  if (o.camera) {
    c.fovDegrees = o.camera->fov;
    c.nearPlane = o.camera->nearPlane;
    c.farPlane = o.camera->farPlane;
  }
  c.floor = floorAt(floors, c.position.y);
  return c;
}

void SceneView::build(Runtime& rt, RenderFrame& frame, float time, std::vector<CarriedLight>* carried) {
  frame.meshes.clear();
  frame.lights.clear();
  if (carried) carried->clear();
  std::uint64_t statics = 0;
  shownStatics_.clear();
  const std::optional<FloorBands>& floors = rt.floors();
  for (const auto& o : rt.objects()) {
    if ((!o->mesh && !o->light) || !o->activeInHierarchy()) continue;
    if (o->mesh && o->isStatic) {
      shownStatics_.push_back(o.get());
      mix(statics, std::hash<const Object*>{}(o.get()));
    } else if (o->mesh) {
      frame.meshes.push_back(instanceOf(*o, floors));
    }
    if (!o->light) continue;
    frame.lights.push_back(lightOf(*o, floors));
    const Object* camera = carried ? carryingCamera(*o) : nullptr;
    if (!camera) continue;
    const glm::quat toCamera = glm::inverse(camera->rotation());
    const Light& l = frame.lights.back();
    carried->push_back({frame.lights.size() - 1, toCamera * (l.position - camera->position()), toCamera * l.direction});
  }
  if (statics != staticsVersion_ || statics_.size() != shownStatics_.size()) {
    statics_.clear();
    for (const Object* o : shownStatics_) statics_.push_back(instanceOf(*o, floors));
    staticsVersion_ = statics;
  }
  frame.meshes.insert(frame.meshes.end(), statics_.begin(), statics_.end());
  frame.staticVersion = statics;
  if (auto* camera = dynamic_cast<const Object*>(rt.mainCamera())) frame.camera = cameraViewOf(*camera, floors);
  frame.ambient = mood.ambient;
  frame.fog = mood.fog;
  frame.fog.end = std::min(frame.fog.end, frame.camera.farPlane);
  frame.quality = rt.qualityLevel();
  frame.time = time;
}

void carryLights(const std::vector<CarriedLight>& carried, const CameraView& view,
                 const std::optional<FloorBands>& floors, std::vector<Light>& lights) {
  for (const CarriedLight& c : carried) {
    Light& l = lights.at(c.light);
    l.position = view.position + view.rotation * c.position;
    l.direction = view.rotation * c.direction;
    l.floor = floorAt(floors, l.position.y);
  }
}

}  // namespace dh
