/*
 * Mirrors the scene's objects into a physics world and carries poses both ways. Attaching gives an
 * object a character mover, a rigid body or a plain collider, with the object's address as its
 * owner, which is how contacts and ray hits find their way back to objects. Each step first pushes
 * the objects' states into the world, then simulates, then writes the bodies' poses back and
 * queues the new contacts. Ray casts read the world between steps.
 */
#include "engine/runtime/PhysicsScene.h"

#include <stdexcept>

#include "engine/runtime/ColliderShape.h"

namespace dh {
namespace {

// The lengths of the matrix's first three columns: a y column of (0, 2, 0) gives a y scale of 2.
// Lengths carry no sign, so mirroring is lost.
Vec3 worldScale(const Object& o) {
  const glm::mat4 m = o.worldMatrix();
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

physics::Pose poseOf(const Object& o) { return {o.position(), o.rotation()}; }

bool isBelow(const Object& o, const Object& above) {
  for (const Object* up = o.parent(); up; up = up->parent())
    if (up == &above) return true;
  return false;
}

}  // namespace

PhysicsScene::PhysicsScene(Runtime& rt) : rt_(rt), world_(std::make_unique<physics::PhysicsWorld>()) {}

void PhysicsScene::attach(const SceneParts& scene) {
  for (Object* o : scene.objects) {
    try {
      attachObject(*o);
    } catch (const std::runtime_error& e) {
      detachAll();
      throw std::runtime_error("object '" + o->path() + "': " + e.what());
    }
  }
  // Pointers into colliders_ are taken only once it is complete, because a push_back that
  // reallocates would leave earlier ones dangling. Nothing may be added to colliders_ after this.
  for (PlacedCollider& c : colliders_)
    if (c.follows) following_.push_back(&c);
  shownChanged_ = true;
}

void PhysicsScene::attachObject(Object& o) {
  if (o.moverDesc) {
    if (o.collider) throw std::runtime_error("a mover's capsule is its object's collider: drop the collider");
    const MoverDesc& d = *o.moverDesc;
    physics::CharacterSettings settings;
    settings.radius = d.radius;
    settings.height = d.height;
    settings.stepHeight = d.step;
    settings.slopeLimitDegrees = d.slope;
    physics::CharacterMover& m = world_->addCharacter(&o, settings, o.position());
    o.mover_ = movers_.emplace_back(std::make_unique<ObjectMover>(o, m, rt_)).get();
    return;
  }
  if (!o.collider) return;
  // Triggers are exempt, as they do not block; the whole chain of parents is searched, not just
  // the nearest.
  if (!o.collider->trigger)
    for (const Object* up = o.parent(); up; up = up->parent())
      if (up->moverDesc) throw std::runtime_error("a solid collider below a character mover would block it");
  const physics::Shape shape = colliderShape(*o.collider, worldScale(o));
  if (o.bodyDesc) {
    if (o.bodyDesc->mass <= 0) throw std::runtime_error("a body's mass must be above 0");
    physics::RigidBody& b = world_->addRigidBody(&o, shape, o.bodyDesc->mass, poseOf(o));
    b.setGravityEnabled(o.bodyDesc->gravity);
    o.body_ = bodies_.emplace_back(std::make_unique<ObjectBody>(o, b)).get();
    if (o.hingeDesc) {
      const HingeDesc& h = *o.hingeDesc;
      physics::HingeSettings settings;
      settings.lowerLimitDegrees = h.minAngle;
      settings.upperLimitDegrees = h.maxAngle;
      settings.springRate = h.stiffness;
      const Vec3 pivot(o.worldMatrix() * glm::vec4(h.pivot, 1));
      // The pivot goes through the full world matrix, scale included, while the axis is only
      // rotated and so keeps its length.
      physics::Hinge& joint = world_->addHinge(b, pivot, o.rotation() * h.axis, settings);
      joint.setSpringEnabled(h.spring);
      o.hinge_ = hinges_.emplace_back(std::make_unique<ObjectHinge>(joint)).get();
    }
    return;
  }
  const physics::ColliderKind kind = o.collider->trigger ? physics::ColliderKind::Trigger
                                     : o.isStatic        ? physics::ColliderKind::Static
                                                         : physics::ColliderKind::Kinematic;
  const physics::Pose pose = poseOf(o);
  colliders_.push_back({&o, &world_->addCollider(&o, kind, shape, pose), !o.isStatic, pose.position, pose.rotation});
}

// The objects may be gone already (a scene that failed to load): nothing here touches them.
void PhysicsScene::detachAll() {
  // The adapters hold references into the world, so they go before the world is replaced.
  // following_ points into colliders_ and has to be emptied along with it.
  colliders_.clear();
  following_.clear();
  hinges_.clear();
  bodies_.clear();
  movers_.clear();
  world_ = std::make_unique<physics::PhysicsWorld>();
}

void PhysicsScene::syncObjects() {
  if (shownChanged_) {
    for (PlacedCollider& c : colliders_) c.collider->setEnabled(c.object->activeInHierarchy());
    shownChanged_ = false;
  }
  for (PlacedCollider* c : following_) {
    const Vec3 p = c->object->position();
    const Quat q = c->object->rotation();
    // An exact comparison, so colliders whose objects stayed put cause no setPose call.
    if (p == c->position && q == c->rotation) continue;
    c->position = p;
    c->rotation = q;
    c->collider->setPose({p, q});
  }
  for (auto& b : bodies_) b->sync();
  for (auto& m : movers_) m->sync();
}

void PhysicsScene::afterScripts(float dt, float) {
  // The sync must precede the step: it gives the bodies the poses scripts set, which writeBack()
  // would otherwise overwrite with the simulated ones.
  syncObjects();
  world_->step(dt);
  for (auto& b : bodies_) b->writeBack();
  for (const physics::ContactPair& c : world_->takeContactBegins()) {
    Object& a = *static_cast<Object*>(c.a);
    Object& b = *static_cast<Object*>(c.b);
    if (!isBelow(a, b) && !isBelow(b, a)) rt_.queueContact(a, b);  // never with its own parts
  }
}

const Object* PhysicsScene::player() const {
  // Starts at the camera itself and climbs, so the nearest object with a mover wins; with no main
  // camera the result is null and the ray ignores nothing.
  for (auto* o = static_cast<Object*>(rt_.mainCamera()); o; o = o->parent())
    if (o->mover_) return o;
  return nullptr;
}

bool PhysicsScene::cast(Vec3 origin, Vec3 direction, float maxDistance, RayHit& hit) {
  const void* ignored = player();
  auto found = world_->raycast(origin, direction, maxDistance, ignored);
  // An object hidden since the last step (an item just picked up) is not there to be seen.
  if (found && !static_cast<Object*>(found->owner)->activeInHierarchy()) {
    // This syncs the whole scene, not just the object that was hit, so the second cast also meets
    // colliders at poses set since the step.
    syncObjects();
    found = world_->raycast(origin, direction, maxDistance, ignored);
  }
  if (!found) return false;
  hit.distance = found->distance;
  hit.object = static_cast<Object*>(found->owner);
  return true;
}

}  // namespace dh
