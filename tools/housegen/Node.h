#pragma once
// The scene tree the generator builds: objects with names, tags, transforms, components and scripts,
// written out in the scene file's format. References between objects are kept as node ids until the
// tree is complete and then written as object paths.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace dh::housegen {

using Json = nlohmann::ordered_json;

class Scene;

struct Node {
  Scene* scene = nullptr;
  int id = 0;
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  bool isStatic = false;
  // A seen-only detail of a piece (a moulding, a handle, a post): left out of what decoration keeps
  // clear of, so that adding one never moves the rooms' other things.
  bool detail = false;
  // When set, the box (in the node's frame) decoration keeps clear of in place of the node's parts: a
  // figure's standing body, whatever its limbs reach.
  Vec3 clearCentre{0}, clearSize{0};
  Vec3 pos{0};
  Vec3 rot{0};  // local Euler degrees (z, then x, then y)
  Vec3 scale{1};
  Json components = Json::object();
  std::vector<Json> scripts;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;

  // Adds a child; sibling names stay unique so that every object has a path of its own.
  Node& add(const std::string& childName);
  Node* child(const std::string& childName) const;
  std::string path() const;

  Quat localRotation() const { return eulerToQuat(rot); }
  Quat worldRotation() const;
  Vec3 worldPosition() const;
  Vec3 toWorld(Vec3 local) const;
  // Places the node so that it ends up at this world pose, whatever its parents are.
  void setWorldPosition(Vec3 world);
  void setWorldRotation(Quat world);

  // The script entry of `type` on this node (adds it when missing).
  Json& script(const std::string& type);
};

// The roots of a scene and every node by id.
class Scene {
 public:
  Node& root(const std::string& name);
  const Node* byId(int id) const;
  Node& create(Node* parent, const std::string& name);
  // Moves the root `name` just before the root `before` (scripts run in scene order).
  void moveRootBefore(const std::string& name, const std::string& before);
  // The scene file's objects, references resolved to paths.
  Json objects() const;

 private:
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<const Node*> byId_{nullptr};
};

// A reference to a node inside a field value; resolved to the node's path when the scene is written.
Json ref(const Node& node);
// Euler angles of a rotation without the engine's gimbal snapping, in (-180, 180].
Vec3 eulerOf(Quat q);
// A number rounded to what the scene file keeps (0.1 mm, 0.0001 degree).
double tidy(double v);
Json vec(Vec3 v);
Json vec(Vec2 v);

}  // namespace dh::housegen
