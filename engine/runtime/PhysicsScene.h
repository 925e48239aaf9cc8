#pragma once
// The physics world under the scene: a collider, body, hinge or character mover for every object whose
// scene entry asks for one, kept where the objects are (and the objects where the bodies are), stepped
// with the game's frame time after the scripts; contact begins go to the scripts at the next frame, and
// it casts the runtime's view ray through this world.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Subsystem.h"
#include "engine/runtime/PhysicsAdapters.h"
#include "physics/PhysicsWorld.h"

namespace dh {

class PhysicsScene final : public Subsystem, public RayCaster {
 public:
  explicit PhysicsScene(Runtime& rt);

  void attach(const SceneParts& scene) override;
  void detachAll() override;
  void afterScripts(float dt, float realDt) override;
  void shownChanged(Object&) override { shownChanged_ = true; }

  // The first thing a ray meets, past the capsule of the body that carries the main camera. Between
  // steps the world is as the last step left it (what scripts moved since is seen from the next frame
  // on), but it never shows a hidden object.
  bool cast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) override;

 private:
  // A collider with no body: static, or moved with its object (kinematic, or a trigger that moves).
  struct PlacedCollider {
    Object* object;
    physics::Collider* collider;
    bool follows;
    Vec3 position;
    Quat rotation;
  };

  void attachObject(Object& o);
  // Colliders, bodies and movers take their objects' shown states and the poses scripts gave them.
  void syncObjects();
  // The object with a mover that carries the main camera, if any.
  const Object* player() const;

  Runtime& rt_;
  std::unique_ptr<physics::PhysicsWorld> world_;
  std::vector<PlacedCollider> colliders_;
  std::vector<PlacedCollider*> following_;  // the colliders that move with their objects
  bool shownChanged_ = true;                // since the colliders last took their objects' shown states
  std::vector<std::unique_ptr<ObjectBody>> bodies_;
  std::vector<std::unique_ptr<ObjectHinge>> hinges_;
  std::vector<std::unique_ptr<ObjectMover>> movers_;
};

}  // namespace dh
