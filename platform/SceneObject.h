#pragma once
// A scene object as scripts see it: name, tag, active flag, transform and the components it carries.
#include <string>

#include "platform/Math.h"

namespace dh {

class AnimController;
class SoundSource;
class Image;
class TextLabel;
class Toggle;
class Slider;
class ScreenRect;
class Joystick;
class CharacterMover;
class RigidBody;
class HingeJoint;
class Script;
struct ScriptType;

class SceneObject {
 public:
  virtual ~SceneObject() = default;

  virtual const std::string& name() const = 0;
  virtual const std::string& tag() const = 0;

  // The object's own flag; an object is in play only while it and all its parents are shown.
  virtual bool activeSelf() const = 0;
  virtual bool activeInHierarchy() const = 0;
  virtual void setActive(bool shown) = 0;

  // World transform. For UI objects positions are screen pixels.
  virtual Vec3 position() const = 0;
  virtual void setPosition(Vec3 p) = 0;
  virtual Quat rotation() const = 0;
  virtual void setRotation(Quat q) = 0;
  virtual Vec3 localPosition() const = 0;
  virtual void setLocalPosition(Vec3 p) = 0;
  virtual Quat localRotation() const = 0;
  virtual void setLocalRotation(Quat q) = 0;

  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 forward() const { return forwardOf(rotation()); }
  Vec3 right() const { return rightOf(rotation()); }
  Vec3 up() const { return upOf(rotation()); }
  void translate(Vec3 d) { setPosition(position() + d); }

  // Components (nullptr when the object has none of that kind).
  virtual AnimController* anim() = 0;
  virtual SoundSource* sound() = 0;
  virtual Image* image() = 0;
  virtual TextLabel* text() = 0;
  virtual Toggle* toggle() = 0;
  virtual Slider* slider() = 0;
  virtual ScreenRect* rect() = 0;
  virtual Joystick* joystick() = 0;
  virtual CharacterMover* mover() = 0;
  virtual RigidBody* body() = 0;
  virtual HingeJoint* hinge() = 0;
  virtual Script* script(const ScriptType& type) = 0;
};

}  // namespace dh
