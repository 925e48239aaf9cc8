#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "physics/Pose.h"

class btCollisionObject;
class btTransform;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace dh::physics {

// Something the physics world holds for an owner (the engine's scene object): one Bullet object with its
// shape, placed at the owner's pose plus the shape's offset. Disabled, it leaves the world: it neither
// blocks nor is hit nor touches.
class WorldObject {
 public:
  WorldObject(const WorldObject&) = delete;
  WorldObject& operator=(const WorldObject&) = delete;
  virtual ~WorldObject();

  void* owner() const { return owner_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // The owner's pose: the object's transform without the shape's offset.
  Pose pose() const;
  void setPose(const Pose& pose);

  btCollisionObject& object() { return *object_; }
  const btCollisionObject& object() const { return *object_; }
  int group() const { return group_; }

 protected:
  // `changes` counts every change to what the world holds (added, moved, enabled, disabled, removed).
  WorldObject(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, int group, glm::vec3 offset,
              std::unique_ptr<btCollisionShape> shape);
  // Takes the Bullet object (made with shape()) and puts it in the world.
  void attach(std::unique_ptr<btCollisionObject> object);
  btCollisionShape& shape() { return *shape_; }
  // The Bullet transform that puts the owner at `pose`.
  btTransform placement(const Pose& pose) const;
  btDiscreteDynamicsWorld& world() const { return world_; }
  std::uint64_t changes() const { return changes_; }
  void changed() { ++changes_; }
  // Rigid bodies restore what adding them to the world overwrites.
  virtual void onAddedToWorld() {}

 private:
  void addToWorld();

  btDiscreteDynamicsWorld& world_;
  std::uint64_t& changes_;
  void* owner_;
  int group_;
  glm::vec3 offset_;
  bool enabled_ = true;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
};

// The WorldObject that put a Bullet object in the world.
WorldObject& worldObjectOf(const btCollisionObject& object);

}  // namespace dh::physics
