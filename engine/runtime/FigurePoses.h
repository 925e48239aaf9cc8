#pragma once
// Figures whose limbs are posed every frame from how their objects move: a walk whose steps keep pace
// with the ground covered, an idle sway while standing, arms that reach out as the main camera comes
// near. Scripts move and turn a figure's object; this turns only its joints, children found by name:
// "Spine", "Neck", "ShoulderL"/"R", "ElbowL"/"R", "HipL"/"R", "KneeL"/"R". A joint's rotation is its
// rest rotation in the scene (the figure's posture) turned further by the motion.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Subsystem.h"

namespace dh {

class FigurePoses final : public Subsystem {
 public:
  enum Joint { Spine, Neck, ShoulderL, ShoulderR, ElbowL, ElbowR, HipL, HipR, KneeL, KneeR, kJoints };
  static const char* jointName(Joint j);

  explicit FigurePoses(Runtime& rt) : rt_(rt) {}
  void attach(const SceneParts& scene) override;
  void detachAll() override { figures_.clear(); }
  void afterScripts(float dt, float realDt) override;

 private:
  struct Figure {
    Object* object = nullptr;
    PoseDesc desc;
    std::array<Object*, kJoints> joints{};
    std::array<Quat, kJoints> rest{};
    std::optional<Vec3> last;  // where it stood at the previous step
    float speed = 0;           // metres per second over the ground, eased
    float walk = 0;            // 0 standing .. 1 a full walk
    float reach = 0;           // 0 arms down .. 1 reaching out
    float phase = 0;           // of the walk, radians: a step every half turn
    float clock = 0;           // seconds, for the idle sway; figures start apart
  };
  void step(Figure& f, float dt, const SceneObject* camera) const;
  static void apply(Figure& f);

  Runtime& rt_;
  std::vector<Figure> figures_;
};

}  // namespace dh
