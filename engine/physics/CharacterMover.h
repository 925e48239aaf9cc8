#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <LinearMath/btVector3.h>
#include <glm/vec3.hpp>

#include "physics/WorldObject.h"

class btCapsuleShape;
class btRigidBody;

namespace dh::physics {

struct CharacterSettings {
  float radius = 0.3f;
  float height = 2.0f;      // total, caps included
  float stepHeight = 0.3f;  // the highest ledge it walks up onto
  float slopeLimitDegrees = 45.0f;
  float skinWidth = 0.02f;  // the gap it keeps from what it stands on or walks against
  float pushMass = 70.0f;   // kg: how hard it pushes dynamic bodies it walks into
};

// An upright capsule moved by explicit displacements, resolved at once by convex sweeps (collide and
// slide, steps, staying on the floor). Its position is the capsule's centre.
class CharacterMover : private WorldObject {
 public:
  CharacterMover(btDiscreteDynamicsWorld& world, std::uint64_t& changes, void* owner, const CharacterSettings& settings,
                 glm::vec3 centre);
  ~CharacterMover() override;

  using WorldObject::enabled;
  using WorldObject::object;
  using WorldObject::owner;
  using WorldObject::setEnabled;

  // Moves by `displacement`, sliding along what blocks it; dt is the frame time the move stands for.
  void move(glm::vec3 displacement, float dt);
  // Whether it stood on walkable ground after the last move or teleport.
  bool isGrounded() const { return grounded_; }
  // The last move's actual displacement over its dt (zero for dt 0).
  glm::vec3 velocity() const { return velocity_; }
  glm::vec3 position() const;
  // Teleports the centre; an overlap there is resolved by the next move.
  void setPosition(glm::vec3 centre);
  const CharacterSettings& settings() const { return settings_; }

  // The owners touched during moves since the last call, and those it touches now, each once, in the
  // order found.
  std::vector<void*> takeTouched();

 private:
  struct Hit {
    float distance;
    btVector3 normal;
    btVector3 point;
    const btCollisionObject* object;
  };
  enum class Slide { Any, NoClimbing };

  std::optional<Hit> sweep(const btVector3& direction, float length) const;
  // How far it may go along a sweep of `length` and stay a skin clear of the hit.
  float freeLength(const std::optional<Hit>& hit, float length) const;
  void slide(btVector3 delta, Slide mode, float speed);
  float stepUp();
  void stepDown(float committed, float snap, float speed);
  bool walkable(const btVector3& normal) const;
  bool standsOn(const Hit& hit, const btVector3& centre) const;
  bool probeGround() const;
  void depenetrate();
  void collectTouching();
  void push(const Hit& hit, const btVector3& direction, float speed);
  void touch(const btCollisionObject& other);
  void touchOwner(void* owner);
  void place();
  btCapsuleShape& capsule();
  const btCapsuleShape& capsule() const;

  CharacterSettings settings_;
  btVector3 centre_;
  bool grounded_ = false;
  glm::vec3 velocity_{0.0f};
  std::vector<void*> touched_;
  // A standing move (no displacement) that left the capsule where it began and as grounded as it was:
  // the world's change count after it, and what it touched. Until the world changes, another standing
  // move would do the same queries to the same end.
  static constexpr std::uint64_t kNoRest = ~std::uint64_t{0};
  std::uint64_t restedAt_ = kNoRest;
  std::vector<void*> moveTouches_;
  bool recording_ = false;  // within a move: touches go to moveTouches_ too
};

}  // namespace dh::physics
