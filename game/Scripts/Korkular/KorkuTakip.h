#pragma once
// Group 1 of the chasers (floor -2). Its controllers also hold the player-side state that every
// group's capture sequence shares: the wake-up flag, the character animation, the camera, the walking
// and look scripts and the scare sound. The one the scene search returns is the primary controller.
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

class KameraMove;
class PlayerMovement;

class KorkuTakip : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> KorkUyu;
  Ref<AnimController> KarakterAnim;
  Ref<SceneObject> Camera;
  List<Vec3> Yuvalar = List<Vec3>(3);
  Vec3 Yuva1{-9, 4, 30};
  Vec3 Yuva2{-45, 4, 42};
  Vec3 Yuva3{-27, 4, 60};
  bool KorkuGit = false;
  List<Ref<SceneObject>> Korku = List<Ref<SceneObject>>(3);
  Ref<KameraMove> kameramove;
  Ref<PlayerMovement> PM;

  void start() override;
  List<Ref<SceneObject>>& monsters() override { return Korku; }
  List<Vec3>& spots() override { return Yuvalar; }

 protected:
  const ChaserGroup& group() const override { return kChaserGroups[0]; }
  Vec3 spotField(int k) const override;
};

}  // namespace dh
