#include "game/Scripts/Korkular/KorkuTakip6.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"

namespace dh {

const ScriptType& KorkuTakip6::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip6>("KorkuTakip6")
                                  .field("uyankork", &KorkuTakip6::uyankork)
                                  .field("target", &KorkuTakip6::target)
                                  .field("speed", &KorkuTakip6::speed)
                                  .field("locking", &KorkuTakip6::locking)
                                  .field("Yuvalar6", &KorkuTakip6::Yuvalar6)
                                  .field("Yuva21", &KorkuTakip6::Yuva21)
                                  .field("Yuva22", &KorkuTakip6::Yuva22)
                                  .field("Yuva23", &KorkuTakip6::Yuva23)
                                  .field("Yuva24", &KorkuTakip6::Yuva24)
                                  .field("İnvoked", &KorkuTakip6::Invoked)
                                  .field("Korku6", &KorkuTakip6::Korku6)
                                  .field("korkutakip", &KorkuTakip6::korkutakip)
                                  .field("korkutakip2", &KorkuTakip6::korkutakip2)
                                  .field("korkutakip3", &KorkuTakip6::korkutakip3)
                                  .field("korkutakip4", &KorkuTakip6::korkutakip4)
                                  .field("korkutakip5", &KorkuTakip6::korkutakip5)
                                  .field("raycasthit", &KorkuTakip6::raycasthit)
                                  .field("menu", &KorkuTakip6::menu)
                                  .op("KorkuYaklas", &KorkuTakip6::KorkuYaklas)
                                  .op("Kork", &KorkuTakip6::Kork)
                                  .op("Uyan", &KorkuTakip6::Uyan)
                                  .build();
  return t;
}

void KorkuTakip6::start() {
  korkutakip = find<KorkuTakip>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip5 = find<KorkuTakip5>();
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  fillSpots();
}

Vec3 KorkuTakip6::spotField(int k) const { return std::array{Yuva21, Yuva22, Yuva23, Yuva24}[k]; }

Chaser* KorkuTakip6::peer(int g) { return chaserPeer(g, korkutakip.get(), korkutakip2.get(), korkutakip3.get(), korkutakip4.get(), korkutakip5.get(), this); }

}  // namespace dh
