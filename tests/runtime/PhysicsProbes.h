#pragma once
// Scripts that use the physics the way the game's scripts do: walk a character mover, look along the
// camera's ray, record contacts, flip a body's gravity and a hinge's spring.
#include <string>

#include "platform/ScriptType.h"

namespace dh::test {

// Walks at `walk` metres per second and, while not grounded, falls at a constant speed (as the player does).
class Walker : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  Ref<CharacterMover> mover;
  Vec3 walk{0};
  float fall = -9.81f;
  bool grounded = false;
  Vec3 velocity{0};
  void update() override;
};

// Casts the view ray from the main camera every frame.
class Looker : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  float reach = 20;
  bool hit = false;
  float distance = 0;
  std::string hitName, hitTag;
  void update() override;
};

class ContactLog : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  int contacts = 0;
  std::string last;
  void onContact(SceneObject& other) override {
    ++contacts;
    last = other.name();
  }
};

class Switches : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }
  Ref<RigidBody> body;
  Ref<HingeJoint> hinge;
  void GravityOn() { body->setUseGravity(true); }
  void GravityOff() { body->setUseGravity(false); }
  void SpringOn() { hinge->setUseSpring(true); }
  void SpringOff() { hinge->setUseSpring(false); }
};

const std::vector<const ScriptType*>& physicsProbeTypes();

}  // namespace dh::test
