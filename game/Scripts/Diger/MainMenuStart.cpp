// Start-up of every load of the scene, and the start of play.
#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/Kabuslar.h"
#include "game/Scripts/Diger/KapiSes.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/Visibility.h"
#include "game/Scripts/KarakterHareketleri/Carpma.h"
#include "game/Scripts/KarakterHareketleri/Carpma2.h"
#include "game/Scripts/KarakterHareketleri/Carpma3.h"
#include "game/Scripts/KarakterHareketleri/Carpma4.h"
#include "game/Scripts/KarakterHareketleri/Carpma5.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/EveryChaser.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

void MainMenu::findScripts() {
  PM = find<PlayerMovement>();
  KS = findAll<KapiSes>();
  kabuslar = find<Kabuslar>();
  raycasthit = static_cast<Raycasthit*>(object().script(Raycasthit::type()));  // on the menu's own object
  autoreloadscene = find<AutoReloadScene>();
  linkChasers(engine());
  carpma = find<Carpma>();
  carpma2 = find<Carpma2>();
  carpma3 = find<Carpma3>();
  carpma4 = find<Carpma4>();
  carpma5 = find<Carpma5>();
  reloadScene = find<AutoReloadScene>();
}

void MainMenu::setChaserSpeeds(float speed) {
  for (Chaser* c : everyChaser(engine())) c->speed = speed;
}

void MainMenu::start() {
  engine().setTimeScale(1);
  findScripts();
  yukseklik = HikayeTransform->position().y;

  const bool firstRun = prefs().getInt("Giris") == 0;
  if (firstRun && prefs().getInt("Quality") != 2) prefs().setInt("Quality", 2);
  if (!firstRun) {  // the main menu; otherwise the first-run language page stays as the scene starts it
    hide({PlayWarning, Next3, Next4});
    show({PlayButonu, OptionsButonu, ExitButonu, PPButonu, Isim});
    hide({Ayarlar});
    show({KaliteImg, SoundImg});
  }
  if (prefs().getInt("Restart") == 1) {  // a restart after death goes straight into a new game
    raycasthit->Aydinlatma[0]->setActive(true);
    hide({Isim, PlayButonu, OptionsButonu, ExitButonu, PPButonu});
    GecButton2();
    prefs().setInt("Restart", 0);
  }
  // Every chaser, not only the primary controller, moves at the chosen level's speed from the start.
  if (const DifficultyRow* d = rowOf(kDifficulties, prefs().getInt("Zorluk"), &DifficultyRow::level)) {
    setChaserSpeeds(d->chaserSpeed);
    showMark(*this, kDifficulties, *d);
  }

  // The player's sound choices hold across launches; both are on until first chosen.
  const bool music = prefs().getInt("Sounds1", 1) != 0;
  const bool effects = prefs().getInt("Sounds2", 1) != 0;
  prefs().setInt("Sounds1", music ? 1 : 0);
  prefs().setInt("Sounds2", effects ? 1 : 0);
  setMusic(music);
  SoundToggle1->setIsOn(music);
  toggle7->setActive(music);
  setEffects(effects, true);
  SoundToggle2->setIsOn(effects);
  toggle8->setActive(effects);

  if (const QualityRow* q = rowOf(kQualities, prefs().getInt("Quality"), &QualityRow::level)) {
    showMark(*this, kQualities, *q);
    engine().setQualityLevel(q->level);
  }
  if (const LanguageRow* l = rowOf(kLanguages, prefs().getInt("Language"), &LanguageRow::value)) {
    showMark(*this, kLanguages, *l);
    applyTexts(*l);
  }
  // Last, so that on the start that stores the default no difficulty mark is shown.
  if (!rowOf(kDifficulties, prefs().getInt("Zorluk"), &DifficultyRow::level))
    prefs().setInt("Zorluk", kDefaultDifficulty);
  const bool away = prefs().getInt("PauseAway", 1) != 0;
  AwayToggle->setIsOn(away);
  AwayMark->setActive(away);
  showFrameCap(prefs().getInt("FrameCap"));
  startHud();
}

void MainMenu::GecButton2() {
  raycasthit->BirAlti = engine().randomInt(0, 5);  // where the key lies this game
  raycasthit->GameSound->play();
  ButonSes->play();
  UyanKork->setEnabled(false);
  UyanKork->setEnabled(true);
  KarakterAnim->setEnabled(true);
  hide({CameraAnim, Hikaye, Back2, Next2, Isim, RewindButton});
  show({croshair, touchscren});
  raycasthit->timer = 0;  // the wake-up sequence: fear phase, then control to the player
}

}  // namespace dh
