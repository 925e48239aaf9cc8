/*
 * Plays keyframed states on scene objects. Each advance takes at most one transition, moves the
 * state's clock on and writes the sampled tracks straight to their targets. Transitions read the
 * flags through pointers set up in the constructor, so setFlag takes effect at the next advance.
 * Changing state only resets the clock; apart from the reset on disable, poses are written by
 * advance.
 */
#include "engine/core/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "platform/Ui.h"

namespace dh {
namespace {

// Needs times in ascending order and a value for each time. Outside the keys the first or last
// value holds.
glm::vec4 sample(const AnimTrack& tr, float t) {
  if (tr.times.empty()) return {};
  if (t <= tr.times.front()) return tr.values.front();
  if (t >= tr.times.back()) return tr.values.back();
  const auto it = std::upper_bound(tr.times.begin(), tr.times.end(), t);
  // Index of the first key later than t; the early returns keep it between 1 and the last key.
  // With times 0, 1, 3 and t = 1.5, i is 2 and f is 0.25.
  const std::size_t i = static_cast<std::size_t>(it - tr.times.begin());
  const float t0 = tr.times[i - 1], t1 = tr.times[i];
  const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
  if (tr.property == TrackProperty::Rotation) {
    const glm::vec4 a = tr.values[i - 1], b = tr.values[i];
    // Quat takes w first, while the track stores it last.
    const Quat q = slerpClamped(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), f);
    return {q.x, q.y, q.z, q.w};
  }
  return glm::mix(tr.values[i - 1], tr.values[i], f);
}

}  // namespace

AnimControllerImpl::AnimControllerImpl(std::vector<AnimState> states, std::vector<AnimTransition> transitions,
                                       std::map<std::string, bool> flags, bool enabled, bool unscaledTime,
                                       bool resetOnDisable)
    : states_(std::move(states)),
      transitions_(std::move(transitions)),
      flags_(std::move(flags)),
      enabled_(enabled),
      unscaled_(unscaledTime),
      resetOnDisable_(resetOnDisable) {
  // Guarantees a state 0, which current_ and the reset on disable index without checking.
  if (states_.empty()) states_.push_back(AnimState{"Idle", 0, false, {}});
  for (int i = 0; i < static_cast<int>(states_.size()); ++i)
    if (states_[i].length > 0) clips_.push_back(i);
  // Static because conditions_ keeps its address after the constructor ends.
  static const bool kUnset = false;
  for (const AnimTransition& tr : transitions_) {
    // One entry per transition, even with no conditions, so both lists share an index in advance.
    auto& reads = conditions_.emplace_back();
    for (const auto& [name, value] : tr.when) {
      const auto it = flags_.find(name);
      // Map elements do not move, and setFlag changes them in place, so these pointers last as
      // long as flags_.
      reads.emplace_back(it != flags_.end() ? &it->second : &kUnset, value);
    }
  }
}

void AnimControllerImpl::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Enabling restarts from state 0, whatever was playing or requested before; its pose appears at
  // the next advance.
  if (on) {
    enter(0);
  } else if (resetOnDisable_) {
    applyPose(states_[0], 0);
  }
}

bool AnimControllerImpl::flag(const std::string& name) const {
  const auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

void AnimControllerImpl::setFlag(const std::string& name, bool value) {
  const auto it = flags_.find(name);
  // Unknown names are ignored rather than inserted, since no condition would read the new entry.
  if (it != flags_.end()) it->second = value;
}

// The layer is ignored, the first state with a matching name wins, and an unknown name changes
// nothing.
void AnimControllerImpl::play(const std::string& state, int) {
  for (int i = 0; i < static_cast<int>(states_.size()); ++i)
    if (states_[i].name == state) return enter(i);
}

// The index counts clips, not states, and at() throws when it is out of range.
const std::string& AnimControllerImpl::clipName(int index) const { return states_[clips_.at(index)].name; }

float AnimControllerImpl::clipLength(int index) const { return states_[clips_.at(index)].length; }

void AnimControllerImpl::enter(int state) {
  current_ = state;
  time_ = 0;
}

void AnimControllerImpl::advance(float dt) {
  if (!enabled_) return;
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    const AnimTransition& tr = transitions_[i];
    // Skipping transitions into the current state stops a flag that stays set from restarting it
    // at each advance.
    if (tr.to == current_ || (tr.from >= 0 && tr.from != current_)) continue;
    const auto& reads = conditions_[i];
    // An empty condition list holds at once.
    const bool holds = std::all_of(reads.begin(), reads.end(), [](const auto& r) { return *r.first == r.second; });
    if (holds) {
      enter(tr.to);
      // The first match in list order wins, so earlier transitions have priority.
      break;
    }
  }
  time_ += dt;
  const AnimState& s = states_[current_];
  // A state without length leaves the targets as they were last posed.
  if (s.length <= 0) return;
  // With length 2 and time_ 5, a loop samples at 1 and a one-shot holds its end at 2.
  const float t = s.loop ? std::fmod(time_, s.length) : std::min(time_, s.length);
  applyPose(s, t);
}

void AnimControllerImpl::applyPose(const AnimState& s, float t) const {
  for (const auto& tr : s.tracks) {
    if (!tr.target) continue;
    const glm::vec4 v = sample(tr, t);
    switch (tr.property) {
      case TrackProperty::Position: tr.target->setLocalPosition(Vec3(v)); break;
      case TrackProperty::Rotation: tr.target->setLocalRotation(Quat(v.w, v.x, v.y, v.z)); break;
      case TrackProperty::Color:
        if (auto* img = tr.target->image()) img->setColor({v.x, v.y, v.z, v.w});
        break;
      case TrackProperty::Alpha:
        if (auto* img = tr.target->image()) {
          // Reads the colour back so that only its alpha changes and a Color track's rgb survives.
          Color c = img->color();
          c.a = v.x;
          img->setColor(c);
        }
        break;
    }
  }
}

}  // namespace dh
