#pragma once
// A scene object: name, tag, shown flag, place in the hierarchy, local transform, and the components
// the subsystems attach to it. Showing or hiding an object tells the lifecycle, which starts, enables
// and disables the scripts that come into or leave play.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Components.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"

namespace dh {

class Object;
class AnimControllerImpl;

// Told when an object's shown flag changes, before and after (the runtime's lifecycle).
class ActivationListener {
 public:
  virtual ~ActivationListener() = default;
  virtual void activationChanging(Object& o, bool shown) = 0;
  virtual void activationChanged(Object& o, bool shown) = 0;
};

class Object final : public SceneObject {
 public:
  Object(std::string name, std::string tag, ActivationListener* listener);
  ~Object() override;

  const std::string& name() const override { return name_; }
  const std::string& tag() const override { return tag_; }
  bool activeSelf() const override { return active_; }
  bool activeInHierarchy() const override;
  void setActive(bool shown) override;
  // Sets the shown flag without telling the lifecycle (while a scene is being built).
  void setActiveSilently(bool shown) {
    active_ = shown;
    markShownStale();
  }

  Vec3 position() const override;
  void setPosition(Vec3 p) override;
  Quat rotation() const override;
  void setRotation(Quat q) override;
  // A UI object's local position is its rectangle's anchored position (what its animations move).
  Vec3 localPosition() const override;
  void setLocalPosition(Vec3 p) override;
  Quat localRotation() const override { return localRot_; }
  void setLocalRotation(Quat q) override;
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markPlaceStale();
  }
  const glm::mat4& worldMatrix() const;
  // Counts the times the world transform was worked out again: while it stays the same, the object
  // has not moved.
  std::uint64_t placeVersion() const {
    if (placeStale_) refreshPlace();
    return placeVersion_;
  }

  AnimController* anim() override;
  SoundSource* sound() override { return sound_; }
  Image* image() override { return image_; }
  TextLabel* text() override { return text_; }
  Toggle* toggle() override { return toggle_; }
  Slider* slider() override { return slider_; }
  ScreenRect* rect() override { return rect_; }
  Joystick* joystick() override { return joystick_; }
  CharacterMover* mover() override { return mover_; }
  RigidBody* body() override { return body_; }
  HingeJoint* hinge() override { return hinge_; }
  Script* script(const ScriptType& type) override;

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  void addChild(Object* child);
  std::string path() const;
  int sceneIndex = 0;  // position in scene order
  bool isStatic = false;

  std::vector<std::unique_ptr<Script>>& scripts() { return scripts_; }
  AnimControllerImpl* animImpl() { return anim_.get(); }
  void setAnim(std::unique_ptr<AnimControllerImpl> a);

  // Descriptions from the scene file; the subsystems read them.
  std::optional<MeshDesc> mesh;
  std::optional<ColliderDesc> collider;
  std::optional<BodyDesc> bodyDesc;
  std::optional<HingeDesc> hingeDesc;
  std::optional<MoverDesc> moverDesc;
  std::optional<CameraDesc> camera;
  std::optional<LightDesc> light;
  std::optional<SoundDesc> soundDesc;
  std::optional<PoseDesc> pose;

  // Components owned by the subsystems, attached after creation.
  SoundSource* sound_ = nullptr;
  Image* image_ = nullptr;
  TextLabel* text_ = nullptr;
  Toggle* toggle_ = nullptr;
  Slider* slider_ = nullptr;
  ScreenRect* rect_ = nullptr;
  Joystick* joystick_ = nullptr;
  CharacterMover* mover_ = nullptr;
  RigidBody* body_ = nullptr;
  HingeJoint* hinge_ = nullptr;
  void* uiNode = nullptr;  // the UI system's node for this object, if any

 private:
  // The world transform and the shown-in-hierarchy state are kept until this object or one above it
  // changes. Stale marks spread down the tree; an object already stale has a stale subtree already.
  void markPlaceStale();
  void markShownStale();
  void refreshPlace() const;

  std::string name_, tag_;
  bool active_ = true;
  ActivationListener* listener_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec3 localPos_{0};
  Quat localRot_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable glm::mat4 world_{1};
  mutable Quat worldRot_{1, 0, 0, 0};
  mutable std::uint64_t placeVersion_ = 0;
  mutable bool placeStale_ = true;
  mutable bool shownStale_ = true;
  mutable bool shown_ = true;  // in the hierarchy, while shownStale_ is false
  std::unique_ptr<AnimControllerImpl> anim_;
  std::vector<std::unique_ptr<Script>> scripts_;
};

}  // namespace dh
