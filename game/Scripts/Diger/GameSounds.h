#pragma once
// The groups of sound sources that the options, the pause and the ending act on together, each in
// its fixed order. A group is walked source by source and an owning script is reached only when its
// sounds come up, so a missing script or source ends the walk there with the sources before it done.
//
// The pause and ending groups are walked for any script that holds the references under the menu's
// names (`raycasthit`, `kabuslar`, `KS`, `carpma` .. `carpma5`): the menu and the exit door.
#include <initializer_list>

#include "game/Scripts/Diger/Kabuslar.h"
#include "game/Scripts/Diger/KapiSes.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/KarakterHareketleri/Carpma.h"
#include "game/Scripts/KarakterHareketleri/Carpma2.h"
#include "game/Scripts/KarakterHareketleri/Carpma3.h"
#include "game/Scripts/KarakterHareketleri/Carpma4.h"
#include "game/Scripts/KarakterHareketleri/Carpma5.h"

namespace dh {

using RaycasthitSound = Ref<SoundSource> Raycasthit::*;
using KabuslarSound = Ref<SoundSource> Kabuslar::*;

// The music switch's sources.
template <class F>
void forEachMusic(Raycasthit& rh, F f) {
  for (RaycasthitSound s :
       {&Raycasthit::EndSound, &Raycasthit::MainSound, &Raycasthit::GameSound, &Raycasthit::GameSound2})
    f(rh.*s);
}

// The effect sources of the interaction controller and of the apparitions (`Pat` only at start-up).
inline constexpr RaycasthitSound kRaycasthitEffects[] = {
    &Raycasthit::Korkut,     &Raycasthit::Tinnitus,     &Raycasthit::TinnitusFull, &Raycasthit::FenerOpen,
    &Raycasthit::FenerClose, &Raycasthit::IksirSes,     &Raycasthit::dolapsesi1,   &Raycasthit::Tikit,
    &Raycasthit::CekmeceAc,  &Raycasthit::CekmeceKapat, &Raycasthit::KovaSesi,     &Raycasthit::BelgeSesi,
    &Raycasthit::ParaSesi,   &Raycasthit::AlmaSesi,
};
inline constexpr KabuslarSound kKabuslarEffects[] = {
    &Kabuslar::Gum1, &Kabuslar::Gum2,  &Kabuslar::Gum3,   &Kabuslar::Urper, &Kabuslar::Infinita, &Kabuslar::RuhY,
    &Kabuslar::Pat,  &Kabuslar::Ghost, &Kabuslar::DGhost, &Kabuslar::RuhOl, &Kabuslar::Fisilti,
};

// The contact scares' sources, in the order of their scripts.
template <class Owner, class F>
void forEachScareSound(Owner& o, F f) {
  f(o.carpma->Sound);
  f(o.carpma2->Ghost2);
  f(o.carpma3->Atack);
  f(o.carpma4->Kahkaha);
  f(o.carpma5->Kut);
}

// What the pause holds: the game's ambience always (`always`), the rest only while it plays.
// The ending holds the same but the full ringing.
template <class Owner, class F>
void forEachHeldSound(Owner& o, bool withTinnitusFull, F f) {
  Raycasthit& rh = *o.raycasthit;
  f(rh.GameSound, true);
  f(rh.GameSound2, true);
  f(rh.Tinnitus, false);
  if (withTinnitusFull) f(rh.TinnitusFull, false);
  for (RaycasthitSound s : {&Raycasthit::dolapsesi1, &Raycasthit::CekmeceAc, &Raycasthit::CekmeceKapat})
    f(rh.*s, false);
  Kabuslar& k = *o.kabuslar;
  for (KabuslarSound s : {&Kabuslar::Urper, &Kabuslar::Infinita, &Kabuslar::RuhY, &Kabuslar::Ghost, &Kabuslar::DGhost,
                          &Kabuslar::RuhOl, &Kabuslar::Fisilti})
    f(k.*s, false);
  for (Ref<KapiSes>& door : o.KS) f(door->doorSound, false);
  forEachScareSound(o, [&](Ref<SoundSource>& s) { f(s, false); });
}

// Pauses the held sounds: the always-held ones whatever they do, the others only while they play.
template <class Owner>
void pauseHeldSounds(Owner& o, bool withTinnitusFull) {
  forEachHeldSound(o, withTinnitusFull, [](Ref<SoundSource>& s, bool always) {
    if (always || s->isPlaying()) s->pause();
  });
}

}  // namespace dh
