#pragma once
// A chaser group's script type begins with the fields and operations every group's controller has;
// the group's class then adds its own.
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

// `number` is the group's, 1..6: its own controller field is left out.
template <class S>
ScriptTypeBuilder<S> chaserType(const char* name, int number) {
  ScriptTypeBuilder<S> b(name);
  b.field("uyankork", &Chaser::uyankork)
      .field("target", &Chaser::target)
      .field("speed", &Chaser::speed)
      .field("locking", &Chaser::locking)
      .field("İnvoked", &Chaser::Invoked);
  addChaserFields(b, number);
  b.field("raycasthit", &Chaser::raycasthit)
      .field("menu", &Chaser::menu)
      .op("KorkuYaklas", &Chaser::KorkuYaklas)
      .op("Kork", &Chaser::Kork)
      .op("Uyan", &Chaser::Uyan);
  return b;
}

}  // namespace dh
