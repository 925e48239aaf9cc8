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
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool shown) {
  if (shown == active_) return;
  if (listener_) listener_->activationChanging(*this, shown);
  active_ = shown;
  if (listener_) listener_->activationChanged(*this, shown);
}

glm::mat4 Object::worldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1), localPos_) * glm::mat4_cast(localRot_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::position() const {
  if (rect_) return rect_->position();
  if (!parent_) return localPos_;
  return Vec3(parent_->worldMatrix() * glm::vec4(localPos_, 1));
}

void Object::setPosition(Vec3 p) {
  if (rect_) return rect_->setPosition(p);
  localPos_ = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1)) : p;
}

Vec3 Object::localPosition() const {
  if (rect_) return Vec3(rect_->anchoredPosition(), localPos_.z);
  return localPos_;
}

void Object::setLocalPosition(Vec3 p) {
  if (rect_) rect_->setAnchoredPosition({p.x, p.y});
  localPos_ = p;
}

Quat Object::rotation() const { return parent_ ? glm::normalize(parent_->rotation() * localRot_) : localRot_; }

void Object::setRotation(Quat q) {
  localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

AnimController* Object::anim() { return anim_.get(); }

void Object::setAnim(std::unique_ptr<AnimControllerImpl> a) { anim_ = std::move(a); }

Script* Object::script(const ScriptType& type) {
  for (auto& s : scripts_)
    if (&s->scriptType() == &type) return s.get();
  return nullptr;
}

void Object::addChild(Object* child) {
  child->parent_ = this;
  children_.push_back(child);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace dh
