#pragma once
// Chaser group 5. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

class KorkuTakip2;
class KorkuTakip3;
class KorkuTakip4;
class KorkuTakip6;

class KorkuTakip5 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> uyankork;
  Ref<SceneObject> target;
  float speed = 6;
  float locking = 15;
  List<Vec3> Yuvalar5 = List<Vec3>(4);
  Vec3 Yuva17{0, 21, 0};
  Vec3 Yuva18{-60, 21, 0};
  Vec3 Yuva19{-12, 21, 36};
  Vec3 Yuva20{-45, 21, -27};
  bool Invoked = false;  // "İnvoked"
  List<Ref<SceneObject>> Korku5 = List<Ref<SceneObject>>(4);
  Ref<KorkuTakip> korkutakip;
  Ref<KorkuTakip2> korkutakip2;
  Ref<KorkuTakip3> korkutakip3;
  Ref<KorkuTakip4> korkutakip4;
  Ref<KorkuTakip6> korkutakip6;
  Ref<Raycasthit> raycasthit;
  Ref<MainMenu> menu;

  void start() override;
  List<Ref<SceneObject>>& monsters() override { return Korku5; }
  List<Vec3>& spots() override { return Yuvalar5; }

 protected:
  const ChaserGroup& group() const override { return kChaserGroups[4]; }
  Own own() override { return {uyankork, target, speed, locking, Invoked, raycasthit, menu}; }
  Vec3 spotField(int k) const override;
  KorkuTakip& primary() override { return *korkutakip; }
  Chaser* peer(int g) override;
};

}  // namespace dh
