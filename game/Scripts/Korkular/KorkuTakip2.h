#pragma once
// Chaser group 2. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Gives the shared Chaser code group 2's data through virtual accessors: five monsters, their
// spots and the group's row of constants.
class KorkuTakip2 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // Five entries here and in Korku2, matching the size of 5 in kChaserGroups[1]; change them
  // together with spotField.
  List<Vec3> Yuvalar2 = List<Vec3>(5);
  Vec3 Yuva4{-18, 8.4f, -30};
  Vec3 Yuva5{9, 8.4f, 7.5f};
  Vec3 Yuva6{-6, 8.4f, 27};
  Vec3 Yuva7{-36, 8.4f, 30};
  Vec3 Yuva8{-60, 8.4f, 6};
  List<Ref<SceneObject>> Korku2 = List<Ref<SceneObject>>(5);

  List<Ref<SceneObject>>& monsters() override { return Korku2; }
  List<Vec3>& spots() override { return Yuvalar2; }

 protected:
  // The table counts from 0, so group 2 is row 1.
  const ChaserGroup& group() const override { return kChaserGroups[1]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
