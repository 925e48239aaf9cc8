/*
 * Carries out the per-frame work of two probes and describes all four to the script system. Each
 * type() builds its description once, in a function-local static, and ties string names to
 * members, which is how a scene fills in a Walker's mover and a scenario sets Looker.reach. Walker
 * and Looker copy what the physics answers into plain fields on each update, where tests can read
 * them after a frame.
 */
#include "PhysicsProbes.h"

namespace dh::test {

void Walker::update() {
  mover->move(walk * deltaTime());
  // Tested after the walk, so the answer is for where the walk ended. The fall is a second move in
  // the same frame: at 1/60 s the default -9.81 asks for about -0.16.
  if (!mover->isGrounded()) mover->move(Vec3(0, fall * deltaTime(), 0));
  // Asked again because the fall may have changed the answer.
  grounded = mover->isGrounded();
  velocity = mover->velocity();
}

void Looker::update() {
  SceneObject* camera = engine().mainCamera();
  RayHit h;
  // Without a camera the raycast is skipped, so h is read below only after a cast that hit. On a
  // miss the fields are reset, not left at the last hit.
  hit = camera && engine().raycast(camera->position(), camera->forward(), reach, h);
  distance = hit ? h.distance : 0;
  hitName = hit ? h.object->name() : "";
  hitTag = hit ? h.object->tag() : "";
}

const ScriptType& Walker::type() {
  static const ScriptType t = ScriptTypeBuilder<Walker>("Walker")
                                  .field("mover", &Walker::mover)
                                  .field("walk", &Walker::walk)
                                  .field("fall", &Walker::fall)
                                  .field("grounded", &Walker::grounded)
                                  .field("velocity", &Walker::velocity)
                                  .build();
  return t;
}

const ScriptType& Looker::type() {
  static const ScriptType t = ScriptTypeBuilder<Looker>("Looker")
                                  .field("reach", &Looker::reach)
                                  .field("hit", &Looker::hit)
                                  .field("distance", &Looker::distance)
                                  .field("hitName", &Looker::hitName)
                                  .field("hitTag", &Looker::hitTag)
                                  .build();
  return t;
}

const ScriptType& ContactLog::type() {
  static const ScriptType t = ScriptTypeBuilder<ContactLog>("ContactLog")
                                  .field("contacts", &ContactLog::contacts)
                                  .field("last", &ContactLog::last)
                                  .build();
  return t;
}

const ScriptType& Switches::type() {
  static const ScriptType t = ScriptTypeBuilder<Switches>("Switches")
                                  .field("body", &Switches::body)
                                  .field("hinge", &Switches::hinge)
                                  .op("GravityOn", &Switches::GravityOn)
                                  .op("GravityOff", &Switches::GravityOff)
                                  .op("SpringOn", &Switches::SpringOn)
                                  .op("SpringOff", &Switches::SpringOff)
                                  .build();
  return t;
}

const std::vector<const ScriptType*>& physicsProbeTypes() {
  // The pointers stay good because each type() returns a reference to its own static.
  static const std::vector<const ScriptType*> t = {&Walker::type(), &Looker::type(), &ContactLog::type(),
                                                   &Switches::type()};
  return t;
}

}  // namespace dh::test
