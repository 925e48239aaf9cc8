#pragma once
// An animation controller: a state machine on one scene object. What it moves, turns or fades is scene
// data (keyframed tracks per state, transitions on boolean flags); scripts only read and set flags, play
// states and switch the controller on and off. Enabling a disabled controller starts it again at its
// first state; a disabled controller leaves everything where it last put it.
#include <string>

namespace dh {

class AnimController {
 public:
  virtual ~AnimController() = default;

  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;

  // A flag the controller does not declare reads false and is ignored when set.
  virtual bool flag(const std::string& name) const = 0;
  virtual void setFlag(const std::string& name, bool value) = 0;

  // Plays the named state from its beginning (an unknown state is ignored).
  virtual void play(const std::string& state, int layer = 0) = 0;
  virtual const std::string& currentState() const = 0;

  // The clips the controller holds, in declaration order (states that animate something).
  virtual int clipCount() const = 0;
  virtual const std::string& clipName(int index) const = 0;
  virtual float clipLength(int index) const = 0;
};

}  // namespace dh
