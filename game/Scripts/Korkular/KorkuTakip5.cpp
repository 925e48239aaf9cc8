#include "game/Scripts/Korkular/KorkuTakip5.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

const ScriptType& KorkuTakip5::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip5>("KorkuTakip5")
                                  .field("uyankork", &KorkuTakip5::uyankork)
                                  .field("target", &KorkuTakip5::target)
                                  .field("speed", &KorkuTakip5::speed)
                                  .field("locking", &KorkuTakip5::locking)
                                  .field("Yuvalar5", &KorkuTakip5::Yuvalar5)
                                  .field("Yuva17", &KorkuTakip5::Yuva17)
                                  .field("Yuva18", &KorkuTakip5::Yuva18)
                                  .field("Yuva19", &KorkuTakip5::Yuva19)
                                  .field("Yuva20", &KorkuTakip5::Yuva20)
                                  .field("İnvoked", &KorkuTakip5::Invoked)
                                  .field("Korku5", &KorkuTakip5::Korku5)
                                  .field("korkutakip", &KorkuTakip5::korkutakip)
                                  .field("korkutakip2", &KorkuTakip5::korkutakip2)
                                  .field("korkutakip3", &KorkuTakip5::korkutakip3)
                                  .field("korkutakip4", &KorkuTakip5::korkutakip4)
                                  .field("korkutakip6", &KorkuTakip5::korkutakip6)
                                  .field("raycasthit", &KorkuTakip5::raycasthit)
                                  .field("menu", &KorkuTakip5::menu)
                                  .op("KorkuYaklas", &KorkuTakip5::KorkuYaklas)
                                  .op("Kork", &KorkuTakip5::Kork)
                                  .op("Uyan", &KorkuTakip5::Uyan)
                                  .build();
  return t;
}

void KorkuTakip5::start() {
  korkutakip = find<KorkuTakip>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip6 = find<KorkuTakip6>();
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  fillSpots();
}

Vec3 KorkuTakip5::spotField(int k) const { return std::array{Yuva17, Yuva18, Yuva19, Yuva20}[k]; }

Chaser* KorkuTakip5::peer(int g) { return chaserPeer(g, korkutakip.get(), korkutakip2.get(), korkutakip3.get(), korkutakip4.get(), this, korkutakip6.get()); }

}  // namespace dh
