#include "game/Scripts/Korkular/KorkuTakip2.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

const ScriptType& KorkuTakip2::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip2>("KorkuTakip2")
                                  .field("uyankork", &KorkuTakip2::uyankork)
                                  .field("target", &KorkuTakip2::target)
                                  .field("speed", &KorkuTakip2::speed)
                                  .field("locking", &KorkuTakip2::locking)
                                  .field("Yuvalar2", &KorkuTakip2::Yuvalar2)
                                  .field("Yuva4", &KorkuTakip2::Yuva4)
                                  .field("Yuva5", &KorkuTakip2::Yuva5)
                                  .field("Yuva6", &KorkuTakip2::Yuva6)
                                  .field("Yuva7", &KorkuTakip2::Yuva7)
                                  .field("Yuva8", &KorkuTakip2::Yuva8)
                                  .field("İnvoked", &KorkuTakip2::Invoked)
                                  .field("Korku2", &KorkuTakip2::Korku2)
                                  .field("korkutakip", &KorkuTakip2::korkutakip)
                                  .field("korkutakip3", &KorkuTakip2::korkutakip3)
                                  .field("korkutakip4", &KorkuTakip2::korkutakip4)
                                  .field("korkutakip5", &KorkuTakip2::korkutakip5)
                                  .field("korkutakip6", &KorkuTakip2::korkutakip6)
                                  .field("raycasthit", &KorkuTakip2::raycasthit)
                                  .field("menu", &KorkuTakip2::menu)
                                  .op("KorkuYaklas", &KorkuTakip2::KorkuYaklas)
                                  .op("Kork", &KorkuTakip2::Kork)
                                  .op("Uyan", &KorkuTakip2::Uyan)
                                  .build();
  return t;
}

void KorkuTakip2::start() {
  korkutakip = find<KorkuTakip>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip5 = find<KorkuTakip5>();
  korkutakip6 = find<KorkuTakip6>();
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  fillSpots();
}

Vec3 KorkuTakip2::spotField(int k) const { return std::array{Yuva4, Yuva5, Yuva6, Yuva7, Yuva8}[k]; }

Chaser* KorkuTakip2::peer(int g) { return chaserPeer(g, korkutakip.get(), this, korkutakip3.get(), korkutakip4.get(), korkutakip5.get(), korkutakip6.get()); }

}  // namespace dh
