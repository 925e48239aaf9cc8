#pragma once
// Chaser group 3. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Supplies the shared Chaser code with group 3's four monsters, their spots and its constants by
// overriding the accessors.
class KorkuTakip3 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // Its length, Korku3's length and the size in kChaserGroups[2] are all 4 and have to agree.
  List<Vec3> Yuvalar3 = List<Vec3>(4);
  Vec3 Yuva9{-30, 12.6f, 39};
  Vec3 Yuva10{-75, 12.6f, 12};
  Vec3 Yuva11{-27, 12.6f, -15};
  Vec3 Yuva12{-12, 12.6f, 24};
  List<Ref<SceneObject>> Korku3 = List<Ref<SceneObject>>(4);

  List<Ref<SceneObject>>& monsters() override { return Korku3; }
  List<Vec3>& spots() override { return Yuvalar3; }

 protected:
  // Row 2 is group 3; it is the one row that leaves the pause button showing (hidesPauseButton is
  // false).
  const ChaserGroup& group() const override { return kChaserGroups[2]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
