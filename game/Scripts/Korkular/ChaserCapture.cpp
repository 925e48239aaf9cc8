// The capture sequence every chaser schedules on itself: the approach takes the controls away, the
// scare rings, and the wake-up puts part of the house back and starts the interaction controller's
// wake-up clock.
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/KarakterHareketleri/KameraMove.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/Chaser.h"
#include "game/Scripts/Korkular/KorkuTakip.h"

namespace dh {

void Chaser::KorkuYaklas() {
  if (group().hidesPauseButton) menu->PauseButton->setActive(false);
  KorkuTakip& p = primary();
  p.PM->SpeedMove = 0;
  invoke("Kork", 0.3f);
  p.kameramove->setEnabled(false);
  Raycasthit& rh = *raycasthit;
  for (Ref<SceneObject>* hud :
       {&rh.FenerAButton, &rh.FenerKButton, &rh.KovaIMG, &rh.AnahtarImg, &rh.SariButon, &rh.KirmiziButon,
        &rh.YesilButon, &rh.sarigor, &rh.kirmizigor, &rh.yesilgor, &rh.touchscreen, &rh.BelgeSay, &rh.ParaSay})
    (*hud)->setActive(false);
  rh.BelgeAdet = 0;
  rh.ParaAdet = 0;
  p.PM->joystickControl()->setHandleRange(0);
  rh.Joy->setEnabled(false);
  rh.Han->setEnabled(false);
  rh.Otur->setActive(false);
  rh.Kalk->setActive(false);
  rh.ElFener->setActive(false);
  for (Ref<SceneObject>& panel : rh.Tanitim) panel->setActive(false);
}

void Chaser::Kork() {
  Raycasthit& rh = *raycasthit;
  // A ring already sounding (the countdown's warning, say) silences the scare altogether.
  if (rh.Tinnitus->isPlaying()) return;
  rh.Tinnitus->play();
  primary().KorkUyu->play();
}

void Chaser::Uyan() {
  // The stored level's speed, as the options menu sets it; an unknown level keeps the speed it has.
  if (const DifficultyRow* row = rowOf(kDifficulties, prefs().getInt("Zorluk"), &DifficultyRow::level))
    speed = row->chaserSpeed;
  KorkuTakip& p = primary();
  p.PM->SpeedMove = 0;

  Raycasthit& rh = *raycasthit;
  rh.timer = 0;
  rh.kirmizibutonabasti = false;
  rh.sayim2 = 0;
  rh.yesildeger = 0;
  rh.kovakontrol = false;
  rh.sarideger = 0;
  rh.kirmizideger = 0;
  rh.esitlendi = rh.esitlendi2 = rh.esitlendi3 = rh.esitlendi5 = rh.esitlendi6 = false;
  rh.stashWaiting = true;

  rh.Kova->setActive(true);
  rh.Kova2->setActive(true);
  rh.Kova3->setActive(true);
  rh.Kova4->setActive(false);
  rh.Kova5->setActive(true);
  rh.Kova6->setActive(true);
  rh.CopAnim->setEnabled(false);
  rh.Kapak->setPosition(rh.Kapak2->position());
  rh.isik1->setActive(true);
  rh.isik2->setActive(true);
  rh.isik3->setActive(true);

  // Bucket permissions come back for the buckets recorded at the checkpoint; none is taken away.
  const std::pair<bool*, bool*> rearm[] = {{&rh.izin11, &rh.izin1},
                                           {&rh.izin12, &rh.izin2},
                                           {&rh.izin13, &rh.izin3},
                                           {&rh.izin15, &rh.izin5},
                                           {&rh.izin16, &rh.izin6}};
  for (auto [recorded, permit] : rearm)
    if (*recorded) *permit = true;

  // The floor light of the floor the player is on; floor 0 has none.
  constexpr int kLitFloor[5] = {-2, -1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) rh.Aydinlatma[i]->setActive(rh.Kat == kLitFloor[i]);
  for (int i = 0; i < 5; ++i) rh.YerFener[i]->setActive(true);
  for (int i = 0; i < rh.Saiksir.length(); ++i) {
    rh.SariIksir[i]->setActive(!rh.Saiksir[i]);
    rh.KirmiziIksir[i]->setActive(!rh.Kiiksir[i]);
    rh.YesilIksir[i]->setActive(!rh.Yeiksir[i]);
  }

  p.kameramove->setEnabled(true);
  p.KorkuGit = true;
  p.KarakterAnim->setEnabled(true);
  // A contact schedules one wake-up for every frame it lasts: restarted by each, the growl would be
  // only its first hundredth of a second over and over. It sounds once per capture.
  if (!uyankork->isPlaying()) uyankork->play();
  Invoked = false;
}

}  // namespace dh
