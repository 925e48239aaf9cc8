#pragma once
// Chaser group 4. Player-side state is the primary group-1 controller's (`korkutakip`).
#include "game/Scripts/Korkular/Chaser.h"

namespace dh {

class KorkuTakip2;
class KorkuTakip3;
class KorkuTakip5;
class KorkuTakip6;

class KorkuTakip4 : public Chaser {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> uyankork;
  Ref<SceneObject> target;
  float speed = 6;
  float locking = 15;
  List<Vec3> Yuvalar4 = List<Vec3>(4);
  Vec3 Yuva13{-51, 16.8f, -21};
  Vec3 Yuva14{12, 16.8f, 10.5f};
  Vec3 Yuva15{-21, 16.8f, 33};
  Vec3 Yuva16{-9, 16.8f, -9};
  bool Invoked = false;  // "İnvoked"
  List<Ref<SceneObject>> Korku4 = List<Ref<SceneObject>>(4);
  Ref<KorkuTakip> korkutakip;
  Ref<KorkuTakip2> korkutakip2;
  Ref<KorkuTakip3> korkutakip3;
  Ref<KorkuTakip5> korkutakip5;
  Ref<KorkuTakip6> korkutakip6;
  Ref<Raycasthit> raycasthit;
  Ref<MainMenu> menu;

  void start() override;
  List<Ref<SceneObject>>& monsters() override { return Korku4; }
  List<Vec3>& spots() override { return Yuvalar4; }

 protected:
  const ChaserGroup& group() const override { return kChaserGroups[3]; }
  Own own() override { return {uyankork, target, speed, locking, Invoked, raycasthit, menu}; }
  Vec3 spotField(int k) const override;
  KorkuTakip& primary() override { return *korkutakip; }
  Chaser* peer(int g) override;
};

}  // namespace dh
