#pragma once
// Animation controllers: states with keyframed tracks, transitions on boolean flags.
#include <map>
#include <string>
#include <vector>

#include "platform/AnimController.h"
#include "platform/Math.h"

namespace dh {

class Object;

enum class TrackProperty { Position, Rotation, Color, Alpha };

struct AnimTrack {
  Object* target = nullptr;
  TrackProperty property = TrackProperty::Position;
  std::vector<float> times;
  std::vector<glm::vec4> values;  // position xyz, rotation as a quaternion (x y z w), colour rgba, alpha x
};

struct AnimState {
  std::string name;
  float length = 0;  // 0: a pose-less state, not a clip
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

struct AnimTransition {
  int from = -1;  // -1: from any other state
  int to = 0;
  std::vector<std::pair<std::string, bool>> when;
};

class AnimControllerImpl final : public AnimController {
 public:
  AnimControllerImpl(std::vector<AnimState> states, std::vector<AnimTransition> transitions,
                     std::map<std::string, bool> flags, bool enabled, bool unscaledTime, bool resetOnDisable);
  AnimControllerImpl(const AnimControllerImpl&) = delete;  // its conditions point into its own flags
  AnimControllerImpl& operator=(const AnimControllerImpl&) = delete;

  bool enabled() const override { return enabled_; }
  void setEnabled(bool on) override;
  bool flag(const std::string& name) const override;
  void setFlag(const std::string& name, bool value) override;
  void play(const std::string& state, int layer) override;
  const std::string& currentState() const override { return states_[current_].name; }
  int clipCount() const override { return static_cast<int>(clips_.size()); }
  const std::string& clipName(int index) const override;
  float clipLength(int index) const override;

  bool unscaledTime() const { return unscaled_; }
  // Moves the controller on by dt seconds: transitions first, then the pose of the current state.
  void advance(float dt);

 private:
  void enter(int state);
  void applyPose(const AnimState& s, float t) const;

  std::vector<AnimState> states_;
  std::vector<AnimTransition> transitions_;
  std::map<std::string, bool> flags_;
  // Per transition, its conditions as the flags they read (a flag the controller lacks reads false).
  std::vector<std::vector<std::pair<const bool*, bool>>> conditions_;
  std::vector<int> clips_;  // indices of the states that are clips
  bool enabled_, unscaled_, resetOnDisable_;
  int current_ = 0;
  float time_ = 0;
};

}  // namespace dh
