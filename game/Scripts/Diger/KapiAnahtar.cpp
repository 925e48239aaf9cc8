#include "game/Scripts/Diger/KapiAnahtar.h"

#include <string>

#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/GameSounds.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/Diger/Visibility.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

namespace {
// The body that walks through the exit: the player's.
constexpr const char* kPlayerBody = "Cube.066";

std::string markKey(int index) { return "Tik" + std::to_string(index); }
}  // namespace

const ScriptType& KapiAnahtar::type() {
  static const ScriptType t = [] {
    ScriptTypeBuilder<KapiAnahtar> b("KapiAnahtar");
    b.field("SonCam", &KapiAnahtar::SonCam)
        .field("SonHikaye", &KapiAnahtar::SonHikaye)
        .field("MainMenuButton", &KapiAnahtar::MainMenuButton)
        .field("Exit2", &KapiAnahtar::Exit2)
        .field("Tik", &KapiAnahtar::Tik)
        .field("reloadScene", &KapiAnahtar::reloadScene)
        .field("PM", &KapiAnahtar::PM)
        .field("raycasthit", &KapiAnahtar::raycasthit)
        .field("mainmenu", &KapiAnahtar::mainmenu);
    addChaserFields(b);
    b.field("kabuslar", &KapiAnahtar::kabuslar)
        .field("KS", &KapiAnahtar::KS)
        .field("carpma", &KapiAnahtar::carpma)
        .field("carpma2", &KapiAnahtar::carpma2)
        .field("carpma3", &KapiAnahtar::carpma3)
        .field("carpma4", &KapiAnahtar::carpma4)
        .field("carpma5", &KapiAnahtar::carpma5)
        .op("Finish", &KapiAnahtar::Finish)
        .op("MainMenuButon", &KapiAnahtar::MainMenuButon);
    return b.build();
  }();
  return t;
}

void KapiAnahtar::start() {
  reloadScene = find<AutoReloadScene>();
  PM = find<PlayerMovement>();
  mainmenu = find<MainMenu>();
  raycasthit = find<Raycasthit>();
  linkChasers(engine());
  carpma = find<Carpma>();
  carpma2 = find<Carpma2>();
  carpma3 = find<Carpma3>();
  carpma4 = find<Carpma4>();
  carpma5 = find<Carpma5>();
  KS = findAll<KapiSes>();
  kabuslar = find<Kabuslar>();
  for (int i = 0; i < 6; ++i)
    if (prefs().getInt(markKey(i)) == 1) Tik[i]->setActive(true);
}

// A contact that meets no level's row does nothing and tells the player nothing.
void KapiAnahtar::onContact(SceneObject& other) {
  for (const DifficultyRow& row : kDifficulties) {
    if (raycasthit->Acil == 1 && other.name() == kPlayerBody &&
        meetsWinNeeds(row, raycasthit->BelgeAdet, raycasthit->ParaAdet) && prefs().getInt("Zorluk") == row.level) {
      Finish();
      Tik[row.level - 1]->setActive(true);
      prefs().setInt(markKey(row.level - 1), 1);  // for good: nothing clears it
    }
  }
}

void KapiAnahtar::Finish() {
  MainMenu& menu = *mainmenu;
  show({menu.RewindButton});
  hide({menu.PauseButton});
  show({MainMenuButton, Exit2, SonCam, SonHikaye});
  show({menu.Isim});  // no game runs from now on: the mission texts and the countdown stop

  Raycasthit& rh = *raycasthit;
  rh.crosshair->setEnabled(false);
  hide({rh.touchscreen});
  rh.GameSound->stop();
  PM->SpeedMove = 0;
  PM->joystickControl()->setHandleRange(0);
  rh.Joy->setEnabled(false);
  rh.Han->setEnabled(false);
  hide({rh.AnahtarImg, rh.Otur, rh.Kalk, rh.SariButon, rh.KirmiziButon, rh.YesilButon, rh.KovaIMG, rh.ParaSay,
        rh.BelgeSay, rh.DeadTime, rh.Missions, rh.FenerAButton, rh.FenerKButton});
  hideMonsters();
  // A win in the countdown's last seconds silences its warning ring; time keeps running so that the
  // story scrolls.
  pauseHeldSounds(*this, false);
  rh.TinnitusFull->stop();
  // The ending shows the story alone: no hint, hand, stick, rest or potion panel stays over it.
  for (const auto& panel : rh.Tanitim) panel->setActive(false);
  hide({rh.el, rh.Joystick, rh.Gerisayim, rh.sarigor, rh.kirmizigor, rh.yesilgor});
}

void KapiAnahtar::hideMonsters() {
  for (const auto& m : korkutakip->Korku) m->setActive(false);
  for (const auto& m : korkutakip2->Korku2) m->setActive(false);
  // Groups 4 to 6 have as many monsters as group 3.
  for (std::size_t i = 0; i < korkutakip3->Korku3.size(); ++i) {
    korkutakip3->Korku3[i]->setActive(false);
    korkutakip4->Korku4[i]->setActive(false);
    korkutakip5->Korku5[i]->setActive(false);
    korkutakip6->Korku6[i]->setActive(false);
  }
}

void KapiAnahtar::MainMenuButon() {
  mainmenu->ButonSes->play();
  reloadScene->setEnabled(true);  // with "Restart" at 0 the reload's start-up shows the main menu
}

}  // namespace dh
