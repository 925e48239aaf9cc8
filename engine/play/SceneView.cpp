/*
 * Builds the render frame from the runtime's objects. startScene sorts a newly loaded scene's
 * objects into static meshes and the rest; build then walks the rest each frame for moving meshes
 * and lights, and makes the static list again when the set of shown static objects changes. Mesh
 * instances are reused while their object and place version stay the same, and models are shared
 * by the parts or file they came from. Lights below a camera are also noted relative to it, so
 * that carryLights can move them to another view afterwards.
 */
#include "engine/play/SceneView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShapeMesh.h"

namespace dh {

namespace {

// A model file names its surfaces' materials; they are read once, when its shared model is made.

// Something taller than a storey (a stairwell, an outer wall) belongs to no one floor.
int floorOfMesh(const std::optional<FloorBands>& floors, const glm::mat4& world, glm::vec3 size) {
  if (!floors) return kAnyFloor;
  // The zero w leaves out the translation, so this is the height spanned by the local y axis. With
  // a step of 3, a mesh 6 high gets kAnyFloor.
  const float height = std::abs(glm::vec3(world * glm::vec4(0, size.y, 0, 0)).y);
  return height > floors->step ? kAnyFloor : floors->at(world[3].y);
}

glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The parts' shapes in one model, in their object's frame.
MeshModel modelOfParts(const MeshParts& parts) {
  std::vector<MeshInstance> shapes;
  for (const MeshPart& p : parts) {
    MeshInstance& s = shapes.emplace_back();
    s.shape = p.shape;
    s.size = p.size;
    s.world = glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(eulerToQuat(p.rotation));
    s.color = rgba(p.color);
    s.emissive = p.emissive;
    s.material = p.material;
  }
  return modelOf(shapes);
}

std::array<std::uint8_t, 4> bytes(glm::vec4 v) {
  // Clamping comes first so that the rounded value fits a byte: 0.5 gives 127.5, rounded to 128,
  // and 1.7 gives 255.
  auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
  return {byte(v.r), byte(v.g), byte(v.b), byte(v.a)};
}

// A model file's surfaces in one model. The texture lies on each triangle's corners as on the side of
// a box facing the way the corner's normal mostly points: upright on the sides, level on tops.
MeshModel modelOfFile(const ModelFile& file) {
  MeshModel m;
  for (const ModelSurface& s : file.surfaces) {
    // Each surface counts its indices from 0. After 24 vertices of earlier surfaces, its index 2
    // becomes 26 in the joint model.
    const auto first = static_cast<std::uint32_t>(m.data.vertices.size());
    const std::array<std::uint8_t, 4> color = bytes(rgba(s.color));
    // The glow's colour bytes stay zero; the fourth byte carries the material.
    const std::array<std::uint8_t, 4> glow{0, 0, 0, static_cast<std::uint8_t>(s.material)};
    for (std::size_t i = 0; i < s.positions.size(); ++i) {
      const glm::vec3 p = s.positions[i], n = glm::abs(s.normals[i]);
      // A tie goes to the level mapping, so a normal halfway between up and sideways takes x and
      // z.
      const glm::vec3 uv =
          n.y >= std::max(n.x, n.z) ? glm::vec3(p.x, p.z, 0) : glm::vec3(n.x > n.z ? p.z : p.x, p.y, 0);
      m.data.vertices.push_back({p, s.normals[i], uv, color, glow});
    }
    for (const std::uint32_t t : s.triangles) m.data.indices.push_back(first + t);
  }
  // The bounds come from the file's stated size, centred on the origin, and not from the vertices.
  m.boundsMin = -file.size * 0.5f;
  m.boundsMax = file.size * 0.5f;
  return m;
}

}  // namespace

const SceneView::SharedModel& SceneView::sharedModel(const std::shared_ptr<const void>& source,
                                                     const std::function<MeshModel()>& make, float alpha) {
  // The raw address is the key. Holding `source` in the entry keeps that address from being freed
  // and reused by other parts while the entry exists. `make` runs for a new entry alone.
  SharedModel& m = models_[source.get()];
  if (!m.source) {
    m.source = source;
    m.model = std::make_shared<const MeshModel>(make());
    m.alpha = alpha;
  }
  return m;
}

MeshInstance SceneView::instanceOf(const Object& o, const std::optional<FloorBands>& floors) {
  MeshInstance m;
  m.world = o.worldMatrix();
  if (const auto& parts = o.mesh->parts) {
    // The most transparent part sets the alpha of the whole instance: parts at 1 and 0.4 give 0.4.
    // The colour is white because the parts' own colours are already in the model.
    float alpha = 1.0f;
    for (const MeshPart& p : *parts) alpha = std::min(alpha, p.color.a);
    const SharedModel& shared = sharedModel(
        parts, [&] { return modelOfParts(*parts); }, alpha);
    m.model = shared.model;
    m.size = shared.model->boundsMax - shared.model->boundsMin;
    m.centre = (shared.model->boundsMax + shared.model->boundsMin) * 0.5f;
    m.color = {1, 1, 1, shared.alpha};
  } else if (const auto& file = o.mesh->model) {
    float alpha = 1.0f;
    for (const ModelSurface& s : file->surfaces) alpha = std::min(alpha, s.color.a);
    const SharedModel& shared = sharedModel(
        file, [&] { return modelOfFile(*file); }, alpha);
    m.model = shared.model;
    m.size = file->size;
    // A file 2 wide on a mesh 3 wide is scaled by 1.5. `size` stays the file's, as the scale is
    // now in `world`; the floor is worked out after this, so it sees the stretched height.
    m.world = glm::scale(m.world, o.mesh->size / file->size);  // stretched to the mesh's extent
    m.color = {1, 1, 1, shared.alpha};
  } else {
    m.shape = o.mesh->shape;
    m.size = o.mesh->size;
    m.color = rgba(o.mesh->color);
    m.emissive = o.mesh->emissive;
    m.material = o.mesh->material;
  }
  m.floor = floorOfMesh(floors, m.world, m.size);
  return m;
}

namespace {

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
  // Starts at the parent, so a light on the camera's own object is not counted as carried.
  for (const Object* p = o.parent(); p; p = p->parent())
    if (p->camera) return p;
  return nullptr;
}

}  // namespace

int floorAt(const std::optional<FloorBands>& floors, float y) { return floors ? floors->at(y) : kAnyFloor; }

CameraView cameraViewOf(const Object& o, const std::optional<FloorBands>& floors) {
  CameraView c;
  c.position = o.position();
  c.rotation = o.rotation();
  // An object with no camera leaves the view's default field of view and planes in place.
  if (o.camera) {
    c.fovDegrees = o.camera->fov;
    c.nearPlane = o.camera->nearPlane;
    c.farPlane = o.camera->farPlane;
  }
  c.floor = floorAt(floors, c.position.y);
  return c;
}

void SceneView::startScene(const Runtime& rt) {
  runtime_ = &rt;
  scene_ = rt.scenesUnloaded();
  staticObjects_.clear();
  others_.clear();
  for (const auto& o : rt.objects()) {
    if (o->mesh && o->isStatic) staticObjects_.push_back(o.get());
    // A static mesh with a light goes into both lists: one draws it, the other finds its light.
    if ((o->mesh && !o->isStatic) || o->light) others_.push_back(o.get());
  }
  statics_.reset();
  staticsFrom_.clear();
  // Cleared so that a new object at an old one's address, with an equal place version, cannot pick
  // up the old instance.
  movingFrom_.clear();
  moving_.clear();
  // A scene loaded again brings parts and model files of its own: the old scene's are let go.
  std::erase_if(models_, [](const auto& m) { return m.second.source.use_count() == 1; });
}

void SceneView::build(Runtime& rt, RenderFrame& frame, float time, std::vector<CarriedLight>* carried) {
  if (runtime_ != &rt || scene_ != rt.scenesUnloaded()) startScene(rt);
  frame.lights.clear();
  if (carried) carried->clear();
  std::size_t moving = 0;
  const std::optional<FloorBands>& floors = rt.floors();
  for (const Object* o : others_) {
    if (!o->activeInHierarchy()) continue;
    if (o->mesh && !o->isStatic) {
      const std::uint64_t place = o->placeVersion();
      if (moving == moving_.size()) {
        moving_.emplace_back();
        movingFrom_.push_back({nullptr, 0});
      }
      // Slots follow the order of shown objects. If the first of three is hidden, the other two
      // move down a slot and are made again once, then reused.
      Moving& from = movingFrom_[moving];
      if (from.object != o || from.place != place) {
        moving_[moving] = instanceOf(*o, floors);
        from = {o, place};
      }
      ++moving;
    }
    if (!o->light) continue;
    frame.lights.push_back(lightOf(*o, floors));
    const Object* camera = carried ? carryingCamera(*o) : nullptr;
    if (!camera) continue;
    // Undoes the camera's turn and position. For an unturned camera at (0, 1, 0), a light at (0.2,
    // 0.8, 0) is kept as (0.2, -0.2, 0).
    const glm::quat toCamera = glm::inverse(camera->rotation());
    const Light& l = frame.lights.back();
    carried->push_back({frame.lights.size() - 1, toCamera * (l.position - camera->position()), toCamera * l.direction});
  }
  // Drops the slots left over from a frame that showed more moving meshes.
  moving_.resize(moving);
  movingFrom_.resize(moving);
  frame.meshes.assign(moving_.begin(), moving_.end());
  if (!statics_ || shownChanges_ != rt.shownChanges()) {
    shownChanges_ = rt.shownChanges();
    shownStatics_.clear();
    for (const Object* o : staticObjects_)
      if (o->activeInHierarchy()) shownStatics_.push_back(o);
    // The change counter can move without touching the static objects, so the lists themselves are
    // compared before the costly rebuild. A new vector is made because earlier frames may still
    // share the old one.
    if (!statics_ || shownStatics_ != staticsFrom_) {
      auto list = std::make_shared<std::vector<MeshInstance>>();
      list->reserve(shownStatics_.size());
      for (const Object* o : shownStatics_) list->push_back(instanceOf(*o, floors));
      statics_ = std::move(list);
      std::swap(staticsFrom_, shownStatics_);
    }
  }
  frame.statics = statics_;
  // Without a main camera the frame keeps the camera it already had.
  if (auto* camera = dynamic_cast<const Object*>(rt.mainCamera())) frame.camera = cameraViewOf(*camera, floors);
  frame.ambient = mood.ambient;
  frame.fog = mood.fog;
  // Needs the camera set above: fog ending at 80 with a far plane at 50 is cut to 50.
  frame.fog.end = std::min(frame.fog.end, frame.camera.farPlane);
  frame.quality = rt.qualityLevel();
  frame.time = time;
}

// Reverses the camera-relative step in build. The indices fit the lights of that same build, and
// at() throws for one out of range. The floor is looked up again because the new view may be on
// another storey.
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
