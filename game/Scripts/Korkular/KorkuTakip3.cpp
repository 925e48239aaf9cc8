#include "game/Scripts/Korkular/KorkuTakip3.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

const ScriptType& KorkuTakip3::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip3>("KorkuTakip3")
                                  .field("uyankork", &KorkuTakip3::uyankork)
                                  .field("target", &KorkuTakip3::target)
                                  .field("speed", &KorkuTakip3::speed)
                                  .field("locking", &KorkuTakip3::locking)
                                  .field("Yuvalar3", &KorkuTakip3::Yuvalar3)
                                  .field("Yuva9", &KorkuTakip3::Yuva9)
                                  .field("Yuva10", &KorkuTakip3::Yuva10)
                                  .field("Yuva11", &KorkuTakip3::Yuva11)
                                  .field("Yuva12", &KorkuTakip3::Yuva12)
                                  .field("İnvoked", &KorkuTakip3::Invoked)
                                  .field("Korku3", &KorkuTakip3::Korku3)
                                  .field("korkutakip", &KorkuTakip3::korkutakip)
                                  .field("korkutakip2", &KorkuTakip3::korkutakip2)
                                  .field("korkutakip4", &KorkuTakip3::korkutakip4)
                                  .field("korkutakip5", &KorkuTakip3::korkutakip5)
                                  .field("korkutakip6", &KorkuTakip3::korkutakip6)
                                  .field("raycasthit", &KorkuTakip3::raycasthit)
                                  .field("menu", &KorkuTakip3::menu)
                                  .op("KorkuYaklas", &KorkuTakip3::KorkuYaklas)
                                  .op("Kork", &KorkuTakip3::Kork)
                                  .op("Uyan", &KorkuTakip3::Uyan)
                                  .build();
  return t;
}

void KorkuTakip3::start() {
  korkutakip = find<KorkuTakip>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip5 = find<KorkuTakip5>();
  korkutakip6 = find<KorkuTakip6>();
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  fillSpots();
}

Vec3 KorkuTakip3::spotField(int k) const { return std::array{Yuva9, Yuva10, Yuva11, Yuva12}[k]; }

Chaser* KorkuTakip3::peer(int g) { return chaserPeer(g, korkutakip.get(), korkutakip2.get(), this, korkutakip4.get(), korkutakip5.get(), korkutakip6.get()); }

}  // namespace dh
