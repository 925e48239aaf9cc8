/*
 * Keeps one node of the scene tree and works out its world transform and visibility only when
 * asked. Setters change local values and spread stale marks down through the children; the next
 * read recomputes from the parent's values and clears the mark. Position reads and writes go
 * through the UI rectangle when one is attached. setActive() puts a listener call on each side of
 * the flag change, so the listener can compare the two states.
 */
#include "engine/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Animation.h"
#include "platform/ScriptType.h"
#include "platform/Ui.h"

namespace dh {

Object::Object(std::string name, std::string tag, ActivationListener* listener)
    : name_(std::move(name)), tag_(std::move(tag)), listener_(listener) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  if (shownStale_) {
    // An object switched off itself is hidden whatever its parents do, so the parent is not asked
    // and may stay stale. Switching this object on later marks it stale again.
    shown_ = active_ && (!parent_ || parent_->activeInHierarchy());
    shownStale_ = false;
  }
  return shown_;
}

void Object::setActive(bool shown) {
  if (shown == active_) return;
  if (listener_) listener_->activationChanging(*this, shown);
  active_ = shown;
  // Must come before the second listener call, which would otherwise read the old visibility.
  markShownStale();
  if (listener_) listener_->activationChanged(*this, shown);
}

void Object::markShownStale() {
  if (shownStale_) return;
  shownStale_ = true;
  for (Object* c : children_) c->markShownStale();
}

void Object::markPlaceStale() {
  if (placeStale_) return;
  placeStale_ = true;
  for (Object* c : children_) c->markPlaceStale();
}

// The local matrix is translate * rotate * scale, written out: the same numbers without two products.
void Object::refreshPlace() const {
  glm::mat4 local = glm::mat4_cast(localRot_);
  // Scaling the rotation's columns applies the scale first, along the object's own axes.
  for (int i = 0; i < 3; ++i) local[i] *= localScale_[i];
  local[3] = glm::vec4(localPos_, 1);
  world_ = parent_ ? parent_->worldMatrix() * local : local;
  worldRot_ = parent_ ? glm::normalize(parent_->rotation() * localRot_) : localRot_;
  placeStale_ = false;
  ++placeVersion_;
}

const glm::mat4& Object::worldMatrix() const {
  if (placeStale_) refreshPlace();
  return world_;
}

Vec3 Object::position() const {
  if (rect_) return rect_->position();
  return Vec3(worldMatrix()[3]);
}

void Object::setPosition(Vec3 p) {
  if (rect_) return rect_->setPosition(p);
  // The world point is taken back through the parent: under an unrotated, unscaled parent at x =
  // 10, world x = 12 becomes local x = 2.
  localPos_ = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1)) : p;
  markPlaceStale();
}

Vec3 Object::localPosition() const {
  if (rect_) return Vec3(rect_->anchoredPosition(), localPos_.z);
  return localPos_;
}

void Object::setLocalPosition(Vec3 p) {
  // Done before the early return, because localPosition() takes x and y from the rectangle and not
  // from localPos_.
  if (rect_) rect_->setAnchoredPosition({p.x, p.y});
  if (p == localPos_) return;  // animators set their poses every frame, mostly unchanged
  localPos_ = p;
  markPlaceStale();
}

void Object::setLocalRotation(Quat q) {
  q = glm::normalize(q);
  if (q == localRot_) return;
  localRot_ = q;
  markPlaceStale();
}

Quat Object::rotation() const {
  if (placeStale_) refreshPlace();
  return worldRot_;
}

void Object::setRotation(Quat q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  markPlaceStale();
}

AnimController* Object::anim() { return anim_.get(); }

void Object::setAnim(std::unique_ptr<AnimControllerImpl> a) { anim_ = std::move(a); }

Script* Object::script(const ScriptType& type) {
  // Types are matched by address, so a copy of a ScriptType finds nothing.
  for (auto& s : scripts_)
    if (&s->scriptType() == &type) return s.get();
  return nullptr;
}

void Object::addChild(Object* child) {
  child->parent_ = this;
  children_.push_back(child);
  child->markPlaceStale();
  child->markShownStale();
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace dh
