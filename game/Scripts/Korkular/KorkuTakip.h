#pragma once
// Group 1 of the chasers (floor -2). Its controllers also hold the player-side state that every
// group's capture sequence shares: the wake-up flag, the character animation, the camera, the walking
// and look scripts and the scare sound. The one the scene search returns is the primary controller.
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

class KorkuTakip2;
class KorkuTakip3;
class KorkuTakip4;
class KorkuTakip5;
class KorkuTakip6;
class KameraMove;
class PlayerMovement;

class KorkuTakip : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> uyankork;
  Ref<SoundSource> KorkUyu;
  Ref<AnimController> KarakterAnim;
  Ref<SceneObject> target;
  Ref<SceneObject> Camera;
  float speed = 6;
  float locking = 15;
  List<Vec3> Yuvalar = List<Vec3>(3);
  Vec3 Yuva1{-9, 4, 30};
  Vec3 Yuva2{-45, 4, 42};
  Vec3 Yuva3{-27, 4, 60};
  bool KorkuGit = false;
  List<Ref<SceneObject>> Korku = List<Ref<SceneObject>>(3);
  bool Invoked = false;  // "İnvoked"
  Ref<MainMenu> menu;
  Ref<KorkuTakip2> korkutakip2;
  Ref<KorkuTakip3> korkutakip3;
  Ref<KorkuTakip4> korkutakip4;
  Ref<KorkuTakip5> korkutakip5;
  Ref<KorkuTakip6> korkutakip6;
  Ref<Raycasthit> raycasthit;
  Ref<KameraMove> kameramove;
  Ref<PlayerMovement> PM;

  void start() override;
  List<Ref<SceneObject>>& monsters() override { return Korku; }
  List<Vec3>& spots() override { return Yuvalar; }

 protected:
  const ChaserGroup& group() const override { return kChaserGroups[0]; }
  Own own() override { return {uyankork, target, speed, locking, Invoked, raycasthit, menu}; }
  Vec3 spotField(int k) const override;
  KorkuTakip& primary() override { return *this; }
  Chaser* peer(int g) override;
};

}  // namespace dh
