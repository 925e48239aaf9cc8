#pragma once
// Chaser group 3. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

class KorkuTakip2;
class KorkuTakip4;
class KorkuTakip5;
class KorkuTakip6;

class KorkuTakip3 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> uyankork;
  Ref<SceneObject> target;
  float speed = 6;
  float locking = 15;
  List<Vec3> Yuvalar3 = List<Vec3>(4);
  Vec3 Yuva9{-30, 12.6f, 39};
  Vec3 Yuva10{-75, 12.6f, 12};
  Vec3 Yuva11{-27, 12.6f, -15};
  Vec3 Yuva12{-12, 12.6f, 24};
  bool Invoked = false;  // "İnvoked"
  List<Ref<SceneObject>> Korku3 = List<Ref<SceneObject>>(4);
  Ref<KorkuTakip> korkutakip;
  Ref<KorkuTakip2> korkutakip2;
  Ref<KorkuTakip4> korkutakip4;
  Ref<KorkuTakip5> korkutakip5;
  Ref<KorkuTakip6> korkutakip6;
  Ref<Raycasthit> raycasthit;
  Ref<MainMenu> menu;

  void start() override;
  List<Ref<SceneObject>>& monsters() override { return Korku3; }
  List<Vec3>& spots() override { return Yuvalar3; }

 protected:
  const ChaserGroup& group() const override { return kChaserGroups[2]; }
  Own own() override { return {uyankork, target, speed, locking, Invoked, raycasthit, menu}; }
  Vec3 spotField(int k) const override;
  KorkuTakip& primary() override { return *korkutakip; }
  Chaser* peer(int g) override;
};

}  // namespace dh
