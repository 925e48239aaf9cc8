#include "game/Scripts/Korkular/KorkuTakip4.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

const ScriptType& KorkuTakip4::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip4>("KorkuTakip4")
                                  .field("uyankork", &KorkuTakip4::uyankork)
                                  .field("target", &KorkuTakip4::target)
                                  .field("speed", &KorkuTakip4::speed)
                                  .field("locking", &KorkuTakip4::locking)
                                  .field("Yuvalar4", &KorkuTakip4::Yuvalar4)
                                  .field("Yuva13", &KorkuTakip4::Yuva13)
                                  .field("Yuva14", &KorkuTakip4::Yuva14)
                                  .field("Yuva15", &KorkuTakip4::Yuva15)
                                  .field("Yuva16", &KorkuTakip4::Yuva16)
                                  .field("İnvoked", &KorkuTakip4::Invoked)
                                  .field("Korku4", &KorkuTakip4::Korku4)
                                  .field("korkutakip", &KorkuTakip4::korkutakip)
                                  .field("korkutakip2", &KorkuTakip4::korkutakip2)
                                  .field("korkutakip3", &KorkuTakip4::korkutakip3)
                                  .field("korkutakip5", &KorkuTakip4::korkutakip5)
                                  .field("korkutakip6", &KorkuTakip4::korkutakip6)
                                  .field("raycasthit", &KorkuTakip4::raycasthit)
                                  .field("menu", &KorkuTakip4::menu)
                                  .op("KorkuYaklas", &KorkuTakip4::KorkuYaklas)
                                  .op("Kork", &KorkuTakip4::Kork)
                                  .op("Uyan", &KorkuTakip4::Uyan)
                                  .build();
  return t;
}

void KorkuTakip4::start() {
  korkutakip = find<KorkuTakip>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip5 = find<KorkuTakip5>();
  korkutakip6 = find<KorkuTakip6>();
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  fillSpots();
}

Vec3 KorkuTakip4::spotField(int k) const { return std::array{Yuva13, Yuva14, Yuva15, Yuva16}[k]; }

Chaser* KorkuTakip4::peer(int g) { return chaserPeer(g, korkutakip.get(), korkutakip2.get(), korkutakip3.get(), this, korkutakip5.get(), korkutakip6.get()); }

}  // namespace dh
