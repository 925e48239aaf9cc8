#pragma once
// Chaser group 6. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

// Lets the shared Chaser code work on group 6 by overriding the accessors for its monsters, spots
// and constants.
class KorkuTakip6 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // Four entries, as in Korku6 and the size in kChaserGroups[5]; the three must stay equal.
  List<Vec3> Yuvalar6 = List<Vec3>(4);
  Vec3 Yuva21{-19.5f, 25.2f, 36};
  Vec3 Yuva22{-51, 25.2f, 21};
  Vec3 Yuva23{-15, 25.2f, -30};
  Vec3 Yuva24{-39, 25.2f, -30};
  List<Ref<SceneObject>> Korku6 = List<Ref<SceneObject>>(4);

  List<Ref<SceneObject>>& monsters() override { return Korku6; }
  List<Vec3>& spots() override { return Yuvalar6; }

 protected:
  // Row 5, the last in the table, is group 6.
  const ChaserGroup& group() const override { return kChaserGroups[5]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
