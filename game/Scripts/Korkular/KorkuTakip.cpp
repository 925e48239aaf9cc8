#include "game/Scripts/Korkular/KorkuTakip.h"

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/KarakterHareketleri/KameraMove.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/ChaserPeers.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

const ScriptType& KorkuTakip::type() {
  static const ScriptType t = ScriptTypeBuilder<KorkuTakip>("KorkuTakip")
                                  .field("uyankork", &KorkuTakip::uyankork)
                                  .field("KorkUyu", &KorkuTakip::KorkUyu)
                                  .field("KarakterAnim", &KorkuTakip::KarakterAnim)
                                  .field("target", &KorkuTakip::target)
                                  .field("Camera", &KorkuTakip::Camera)
                                  .field("speed", &KorkuTakip::speed)
                                  .field("locking", &KorkuTakip::locking)
                                  .field("Yuvalar", &KorkuTakip::Yuvalar)
                                  .field("Yuva1", &KorkuTakip::Yuva1)
                                  .field("Yuva2", &KorkuTakip::Yuva2)
                                  .field("Yuva3", &KorkuTakip::Yuva3)
                                  .field("KorkuGit", &KorkuTakip::KorkuGit)
                                  .field("Korku", &KorkuTakip::Korku)
                                  .field("İnvoked", &KorkuTakip::Invoked)
                                  .field("menu", &KorkuTakip::menu)
                                  .field("korkutakip2", &KorkuTakip::korkutakip2)
                                  .field("korkutakip3", &KorkuTakip::korkutakip3)
                                  .field("korkutakip4", &KorkuTakip::korkutakip4)
                                  .field("korkutakip5", &KorkuTakip::korkutakip5)
                                  .field("korkutakip6", &KorkuTakip::korkutakip6)
                                  .field("raycasthit", &KorkuTakip::raycasthit)
                                  .field("kameramove", &KorkuTakip::kameramove)
                                  .field("PM", &KorkuTakip::PM)
                                  .op("KorkuYaklas", &KorkuTakip::KorkuYaklas)
                                  .op("Kork", &KorkuTakip::Kork)
                                  .op("Uyan", &KorkuTakip::Uyan)
                                  .build();
  return t;
}

void KorkuTakip::start() {
  menu = find<MainMenu>();
  PM = find<PlayerMovement>();
  kameramove = find<KameraMove>();
  raycasthit = find<Raycasthit>();
  korkutakip2 = find<KorkuTakip2>();
  korkutakip3 = find<KorkuTakip3>();
  korkutakip4 = find<KorkuTakip4>();
  korkutakip5 = find<KorkuTakip5>();
  korkutakip6 = find<KorkuTakip6>();
  fillSpots();
}

Vec3 KorkuTakip::spotField(int k) const { return std::array{Yuva1, Yuva2, Yuva3}[k]; }

Chaser* KorkuTakip::peer(int g) {
  return chaserPeer(g, this, korkutakip2.get(), korkutakip3.get(), korkutakip4.get(), korkutakip5.get(),
                    korkutakip6.get());
}

}  // namespace dh
