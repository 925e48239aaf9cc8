#pragma once
// The interaction controller on the player's camera: most of the game's state, the per-frame step
// (clocks, floor, counters, countdown, wake-up, furniture motion, the view ray and its target chain)
// and the hand action `El` that acts on every target the frames have marked.
//
// Its implementation is split by concern across the Raycasthit*.cpp files beside this header.
#include <initializer_list>
#include <string>

#include "game/Scripts/Korkular/ChaserLinks.h"
#include "platform/Physics.h"
#include "platform/ScriptType.h"

namespace dh {

class PlayerMovement;
class MainMenu;

class Raycasthit : public Script, public ChaserLinks {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  void start() override;
  void update() override;

  // Operations: the hand button, the flashlight switches, the drink buttons, and the delayed hint.
  void El();
  void FenerKapali();
  void FenerAcik();
  void SariIksirButon();     // "SariİksirButon"
  void KirmiziIksirButon();  // "KirmiziİksirButon"
  void YesilIksirButon();    // "YesilİksirButon"
  void NOT1();

  // The sections of the per-frame step, in the frame's order.
  void ambienceClock();
  void detectFloor();
  void refreshCounters();
  void runCountdown();
  void countdownWarningAndDeath();
  void refreshBedText();
  void refreshPotionTexts();
  void fearPhase();
  void wakeUpEnd();
  void swingWardrobes();
  void swingCushions();
  void castViewRay();
  void runPotionClocks();

  // What the frame does when the view ray rests on no target.
  void idleReset();

  // The blocks of `El`, in the hand's order.
  void takeKey();
  void takeDocuments();
  void takeMoney();
  void toggleDrawers();
  void startRest();
  void openWardrobes();
  void takePotions();
  void liftBlackCushions();
  void takeStash();
  void pickUpBuckets();
  void openLid();
  void pickUpFlashlights();
  void moveCushions();

  // The mission labels of a difficulty level, 1 to 6.
  void showMissionTargets(int level);
  // Run when a bed rest completes: records what the player holds and what lies in the house.
  void checkpointSave();
  void giveStashBack();

  // True when every listed hint panel is hidden (tested in the listed order).
  bool hintsHidden(std::initializer_list<int> panels) const;
  // The frame time, for the chain's rows.
  float frameTime() const { return deltaTime(); }
  // Shows the countdown's seconds as "mm:ss" (exposed for its tests).
  static std::string minutesSeconds(float seconds);

  // What this class reaches in the menu, the walking script and the chasers.
  void findOtherScripts();
  bool titleHidden() const;
  bool touchFieldHidden() const;
  void showPauseButton();
  void restoreWalking();
  void scaleWalking(float factor);
  // The wake-up end shows the monsters of every chaser group (one controller of each is linked).
  void showChasers();

  // --- hand button and view ray
  Ref<Image> crosshair;
  Color Bcolor, Dcolor;
  Ref<SceneObject> el;
  RayHit hit;  // the last view-ray hit (not a scene field: the chain reads it within the frame)
  Ref<SceneObject> target;
  int Kat = -2;

  // --- wake-up sequence and the player's controls
  // The wake-up clock: kIdleClock between wake-ups, from 0 upwards while one runs.
  static constexpr float kIdleClock = 4.8f;
  float timer = 0;
  // Set by the fear phase, cleared by the wake-up end: the end runs once after every fear phase, even
  // when the clock lands exactly on its idle value.
  bool wakeUpRunning = false;
  Ref<AnimController> KameraAnim, KarakterAnim;
  Ref<SceneObject> Joystick, touchscreen;
  Ref<Image> Joy, Han;
  Ref<SceneObject> Otur, Kalk;
  Ref<SceneObject> DeadTime, Missions;
  List<Ref<SceneObject>> KorkuAydinlatma;
  Ref<PlayerMovement> Movement;
  Ref<MainMenu> Menu;

  // --- collectibles and missions
  List<Ref<SceneObject>> Anahtar;
  Ref<SceneObject> AnahtarImg;  // "Anahtarİmg"
  bool Anahtarkayit = false;
  bool anahtarcontrol = false;
  int BirAlti = 0;  // "BirAltı"
  int Acil = 0;
  List<Ref<SceneObject>> Belgeler;
  List<bool> BelgeActive = List<bool>(30);
  List<bool> Belgekontrol;
  Ref<TextLabel> TopBelge, MissionBelge;
  int BelgeAdet = 0, BelgeKayit = 0;
  List<Ref<SceneObject>> Paralar;
  List<bool> ParaActive = List<bool>(10);
  List<bool> Parakontrol;
  Ref<TextLabel> TopPara, Missionpara;
  int ParaAdet = 0, ParaKayit = 0;
  Ref<SceneObject> BelgeSay, ParaSay;
  Ref<SoundSource> BelgeSesi, ParaSesi, AlmaSesi;

  // --- potions (yellow, red, green)
  List<Ref<SceneObject>> SariIksir = List<Ref<SceneObject>>(3);     // "Sariİksir"
  List<Ref<SceneObject>> KirmiziIksir = List<Ref<SceneObject>>(3);  // "Kirmiziİksir"
  List<Ref<SceneObject>> YesilIksir = List<Ref<SceneObject>>(3);    // "Yesilİksir"
  List<bool> SariKontrol = List<bool>(3), KirmiziKontrol = List<bool>(3), YesilKontrol = List<bool>(3);
  Ref<SceneObject> SariButon, KirmiziButon, YesilButon;
  int sarideger = 0, kirmizideger = 0, yesildeger = 0;
  int Sart = 0, Kart = 0, Yart = 0;
  Ref<TextLabel> SariText, KirmiziText, YesilText;
  Ref<TextLabel> sarigerisayim, kirmizigerisayim, yesilgerisayim;
  Ref<SceneObject> sarigor, kirmizigor, yesilgor;
  float sure1 = 45, sure2 = 60, sure3 = 30;
  float sarigeri = 0, kirmizigeri = 0, yesilgeri = 0;
  float sayim1 = 0, sayim2 = 0, sayim3 = 0;
  bool saributonabasti = false, kirmizibutonabasti = false, yesilbutonabasti = false;
  Ref<SoundSource> IksirSes;  // "İksirSes"

  // --- flashlight
  List<Ref<SceneObject>> YerFener = List<Ref<SceneObject>>(5);
  Ref<SceneObject> isik1, isik2, isik3;
  Ref<SceneObject> ElFener;
  Ref<SceneObject> FenerAButton, FenerKButton;
  Ref<SceneObject> FenerLambasi;
  Ref<SoundSource> FenerOpen, FenerClose;

  // --- tutorial hints and ambience
  List<Ref<SceneObject>> Tanitim;
  bool tanitimkontrol = false;
  Ref<SoundSource> GameSound, GameSound2;
  int TimeControl = 30;

  // --- death countdown
  float DeadTimer = 0;
  float ZorlukTime1 = 0, ZorlukTime2 = 0, ZorlukTime3 = 0, ZorlukTime4 = 0, ZorlukTime5 = 0, ZorlukTime6 = 0;
  float DeadGeriSayim = 0;
  Ref<TextLabel> DeadText;
  Ref<SoundSource> TinnitusFull;
  Ref<Image> KaraEkran;
  Ref<SceneObject> Ekran;
  Ref<AnimController> EkranKarar;
  Ref<SceneObject> YouDead;

  // --- buckets, checkpoint and stash
  Ref<SceneObject> Kova, Kova2, Kova3, Kova4, Kova5, Kova6;
  Ref<SceneObject> Kapak, Kapak2;
  Ref<SceneObject> KovaIMG;  // "KovaİMG"
  Ref<SoundSource> KovaSesi;
  Ref<AnimController> CopAnim;
  bool kova = false, kova2 = false, kova3 = false, kova5 = false, kova6 = false;
  bool kovaicial1 = false, kovaicial2 = false, kovaicial3 = false, kovaicial5 = false, kovaicial6 = false;
  bool izin1 = false, izin2 = false, izin3 = false, izin5 = false, izin6 = false;
  bool izin11 = false, izin12 = false, izin13 = false, izin15 = false, izin16 = false;
  bool kapakel = false, kapakel2 = false;
  bool kovakontrol = false;
  int kovakontrol2 = 0;
  bool esitlendi = false;  // cleared by the chasers' wake-up with the four below; read by nothing here
  bool esitlendi2 = false, esitlendi3 = false, esitlendi5 = false, esitlendi6 = false;
  int redstok = 0, yellowstok = 0, greenstok = 0;
  // Since a capture the checkpoint's record waits in its bucket; cleared once it is taken back, so
  // that one capture gives the record back once and nothing is added while the holdings are in hand.
  bool stashWaiting = false;
  List<bool> Saiksir = List<bool>(3), Kiiksir = List<bool>(3), Yeiksir = List<bool>(3);

  // --- drawers and cabinet doors
  List<Ref<AnimController>> Animatorler;
  List<bool> CekKontrol, CekElKontrol;
  Ref<SoundSource> CekmeceAc, CekmeceKapat, dolapsesi1, Tikit;

  // --- wardrobe doors
  List<Ref<SceneObject>> Dolap = List<Ref<SceneObject>>(30);
  List<bool> kontrol = List<bool>(30);
  List<bool> dolapelkontrol = List<bool>(30);
  float DolapHiz = 6;

  // --- cushions, armchairs, ottomans and table
  Ref<SceneObject> Yastik1, Yastik2, Yastik3;
  Ref<SceneObject> KYastik1, KYastik2, KYastik3;
  Ref<SceneObject> ottoman1, ottoman2;
  Ref<SceneObject> minder1, minder2, minder3, minder4, minder5, minder6;
  Ref<SceneObject> Siyahkoltuk1, Siyahkoltuk2, Siyahkoltuk3, Siyahkoltuk4;
  Ref<SceneObject> Masa;
  float YastikHizi = 15;
  float Siyahhiz = 9;
  List<bool> Aktive = List<bool>(3);
  List<bool> Minder = List<bool>(6);
  List<bool> yastikelkontrol = List<bool>(7);
  List<bool> Siyahkontrol = List<bool>(4), SiyahElKontrol = List<bool>(4);
  bool Masact = false;

  // --- beds
  List<bool> yataksec = List<bool>(6);
  bool yatakelkontrol = false;
  int yatakyeri = 0;
  float yataktimer = 0;
  Ref<TextLabel> Yataktext;
  float Azal = 0;
  Ref<SceneObject> Gerisayim;

  // --- held for other scripts (chasers, menu, pause)
  Ref<TextLabel> Horrormetre;
  List<Ref<SceneObject>> Aydinlatma;
  Ref<SoundSource> Korkut, Tinnitus;
  Ref<SoundSource> EndSound, MainSound, kapisesi;
};

}  // namespace dh
