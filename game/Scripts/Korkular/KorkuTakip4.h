#pragma once
// Chaser group 4. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Hands group 4's monsters, spots and constants to the shared Chaser code, which reaches them only
// through these overrides.
class KorkuTakip4 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  List<Vec3> Yuvalar4 = List<Vec3>(4);
  // The four spots share the height 16.8, which is 4.2 above group 3's 12.6, one floor below.
  Vec3 Yuva13{-51, 16.8f, -21};
  Vec3 Yuva14{12, 16.8f, 10.5f};
  Vec3 Yuva15{-21, 16.8f, 33};
  Vec3 Yuva16{-9, 16.8f, -9};
  List<Ref<SceneObject>> Korku4 = List<Ref<SceneObject>>(4);

  List<Ref<SceneObject>>& monsters() override { return Korku4; }
  List<Vec3>& spots() override { return Yuvalar4; }

 protected:
  // Row 3 holds number 4, as the table counts from 0.
  const ChaserGroup& group() const override { return kChaserGroups[3]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
