#pragma once
// What the scene file says an object looks like, collides as and sounds like: plain descriptions that
// the subsystems (renderer, physics, audio) turn into their own objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ModelFile.h"
#include "engine/core/Shape.h"
#include "engine/render/Materials.h"
#include "platform/Math.h"

namespace dh {

// One shape of a mesh made of several, placed in its object's frame.
struct MeshPart {
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // Euler degrees, as an object's
  Color color{0.7f, 0.7f, 0.7f, 1};
  Vec3 emissive{0, 0, 0};
  Material material = Material::Plaster;
};
using MeshParts = std::vector<MeshPart>;

struct MeshDesc {
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};
  Color color{0.7f, 0.7f, 0.7f, 1};
  Vec3 emissive{0, 0, 0};
  Material material = Material::Plaster;  // read from its name once, at load
  // When set, the mesh is these parts, which move as one and are drawn with one draw (a figure's limb
  // with its claw); the members above are then unused. Equal lists in one scene share one.
  std::shared_ptr<const MeshParts> parts;
  // When set, the mesh is this model's triangles, stretched from its own extent to `size`; the colour,
  // glow and material are the model's own. Every mesh of one file shares one.
  std::shared_ptr<const ModelFile> model;
};

struct ColliderDesc {
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};
  bool trigger = false;
};

struct BodyDesc {
  float mass = 1;
  bool gravity = true;
};

struct HingeDesc {
  Vec3 pivot{0, 0, 0};
  Vec3 axis{0, 1, 0};
  float minAngle = -100, maxAngle = 100;
  bool spring = false;
  float stiffness = 2;
};

struct MoverDesc {
  float radius = 0.4f, height = 2.0f, step = 0.35f, slope = 45;
};

struct CameraDesc {
  float fov = 60, nearPlane = 0.05f, farPlane = 60;
  bool main = true;
};

struct LightDesc {
  bool spot = false;
  Vec3 color{1, 1, 1};
  float intensity = 1, range = 8, angle = 45;
};

// A figure posed every frame from its own motion (see FigurePoses): the length of its step, how far
// its limbs swing at a full walk, its idle sway, and how near the main camera comes before it reaches.
struct PoseDesc {
  float stride = 0.8f;  // metres per step
  float swing = 28;     // degrees
  float sway = 3;       // degrees
  float reach = 2;      // metres
};

struct SoundDesc {
  std::string clip;
  float volume = 1, pitch = 1;
  bool loop = false, playOnEnable = false, spatial = false, mute = false, enabled = true;
};

}  // namespace dh
