#pragma once
// Chaser group 5. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Plugs group 5's four monsters, their spots and its constants into the shared Chaser code through
// the overridden accessors.
class KorkuTakip5 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // Starts with four default entries, not the Yuva17 to Yuva20 positions; those are read through
  // spotField.
  List<Vec3> Yuvalar5 = List<Vec3>(4);
  Vec3 Yuva17{0, 21, 0};
  Vec3 Yuva18{-60, 21, 0};
  Vec3 Yuva19{-12, 21, 36};
  Vec3 Yuva20{-45, 21, -27};
  List<Ref<SceneObject>> Korku5 = List<Ref<SceneObject>>(4);

  List<Ref<SceneObject>>& monsters() override { return Korku5; }
  List<Vec3>& spots() override { return Yuvalar5; }

 protected:
  // Row 4 is the one whose number is 5.
  const ChaserGroup& group() const override { return kChaserGroups[4]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
