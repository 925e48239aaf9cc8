// The interaction controller's start-up, the order of its frame, the floor, the wake-up sequence,
// the view ray with the idle reset, and the hand action's block order.
#include <array>
#include <limits>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace dh {
namespace {

// The end of the wake-up clock's fear phase.
constexpr float kFearEnds = 4.65f;
constexpr float kRayLength = 2.4f;

// Floor bands of the body's height, all bounds strict; the gaps between them are the stairs.
struct FloorBand {
  float above, below;
  int kat;
};
constexpr float kLow = -std::numeric_limits<float>::infinity();
constexpr float kHigh = std::numeric_limits<float>::infinity();
constexpr std::array<FloorBand, 6> kFloors = {{
    {kLow, 4.5f, -2},
    {6.3f, 8.1f, -1},
    {10.5f, 13.5f, 0},
    {15, 18, 1},
    {18, 20.1f, 2},
    {23.4f, kHigh, 3},
}};

}  // namespace

void Raycasthit::start() {
  EkranKarar = Ekran->anim();
  Ref<AnimController>(Masa->anim())->setEnabled(false);
  findOtherScripts();
  timer = kIdleClock;
}

// The steps share state and depend on this order. fearPhase advances timer and the check after it
// reads the new value, so a frame that takes timer from 4.64 to 4.66 runs both the last fear step
// and wakeUpEnd. refreshPotionTexts comes before runPotionClocks, so the texts show the clocks as
// the previous frame left them.
void Raycasthit::update() {
  ambienceClock();
  detectFloor();
  refreshCounters();
  runCountdown();
  countdownWarningAndDeath();
  refreshBedText();
  refreshPotionTexts();
  if (timer < kFearEnds) fearPhase();
  if (timer >= kFearEnds && wakeUpRunning) wakeUpEnd();
  swingWardrobes();
  swingCushions();
  castViewRay();
  runPotionClocks();
}

// A height that no band holds leaves Kat unchanged, so on the stairs the last floor still counts:
// going up from 4 to 5 keeps -2 until y passes 6.3. Exactly 18 is in neither of the bands that
// meet there and also keeps the old value.
void Raycasthit::detectFloor() {
  const float y = target->position().y;
  for (const FloorBand& band : kFloors) {
    if (y > band.above && y < band.below) {
      Kat = band.kat;
      return;
    }
  }
}

void Raycasthit::fearPhase() {
  wakeUpRunning = true;
  KameraAnim->setFlag("Kork", true);
  timer += deltaTime();
  if (hintsHidden({0, 1, 2, 3, 4, 5, 7}) && touchFieldHidden()) Tanitim[7]->setActive(true);
}

// Runs once per wake-up: wakeUpRunning, set by fearPhase, lets update in here, and clearing it at
// the end stops the next frame from repeating all this.
void Raycasthit::wakeUpEnd() {
  // Only the first wake-up of a game comes this early on the countdown's clock.
  if (DeadTimer < 5.1f && !Tanitim[3]->activeSelf()) Tanitim[3]->setActive(true);
  // Of all the keys only the one at index BirAlti is shown, and none while Anahtarkayit is set.
  if (!Anahtarkayit)
    for (int i = 0; i < Anahtar.length(); ++i)
      if (i == BirAlti) Anahtar[i]->setActive(true);
  for (int i = 0; i < Belgeler.length(); ++i)
    if (BelgeActive[i]) Belgeler[i]->setActive(true);
  for (int i = 0; i < Paralar.length(); ++i)
    if (ParaActive[i]) Paralar[i]->setActive(true);
  showChasers();
  for (Ref<SceneObject>& light : KorkuAydinlatma) light->setActive(false);
  Acil = 0;
  FenerLambasi->setActive(true);
  showPauseButton();
  restoreWalking();
  KameraAnim->setFlag("Kork", false);
  KameraAnim->setEnabled(false);
  touchscreen->setActive(true);
  Joystick->setActive(true);
  DeadTime->setActive(true);
  Missions->setActive(true);
  Joy->setEnabled(true);
  Han->setEnabled(true);
  Otur->setActive(true);
  Kalk->setActive(false);
  KarakterAnim->setEnabled(false);
  timer = kIdleClock;
  wakeUpRunning = false;
}

// A hit that no chain entry takes is treated like no hit: both reset, so marks last only while the
// ray keeps finding something that is taken.
void Raycasthit::castViewRay() {
  const Ref<SceneObject> camera = engine().mainCamera();
  if (!engine().raycast(camera->position(), camera->forward(), kRayLength, hit)) {
    idleReset();
    return;
  }
  const SceneObject& thing = *Ref<SceneObject>(hit.object);
  if (!interaction::targetChain().take(*this, thing.name(), thing.tag(), hit.distance)) idleReset();
}

// Withdraws what the view had offered, so that El finds these marks cleared. The fixed loops need
// lists of at least that length, such as 13 entries in Aktive, where 0 and 9 to 12 belong to the
// flashlights. dolapelkontrol is left alone, so a wardrobe door already swinging keeps turning.
void Raycasthit::idleReset() {
  anahtarcontrol = false;
  crosshair->setColor(Bcolor);
  el->setActive(false);
  for (int i = 0; i <= 3; ++i) Siyahkontrol[i] = false;
  for (int i = 0; i <= 5; ++i) Minder[i] = false;
  for (int i = 0; i <= 12; ++i) Aktive[i] = false;
  Masact = false;
  kovaicial1 = kovaicial2 = kovaicial3 = kovaicial5 = kovaicial6 = false;
  kova = kova2 = kova3 = kova5 = kova6 = false;
  for (List<bool>* marks : {&SariKontrol, &KirmiziKontrol, &YesilKontrol})
    for (int i = 0; i <= 3; ++i) (*marks)[i] = false;
  for (List<bool>* marks : {&kontrol, &CekElKontrol, &Belgekontrol, &Parakontrol})
    for (bool& m : *marks) m = false;
  for (int i = 0; i <= 5; ++i) yataksec[i] = false;
  yataktimer = 0;
  yatakelkontrol = false;
  Gerisayim->setActive(false);
}

// Runs the blocks in the listed order, so a later one sees what the earlier ones changed. Those
// for drawers, wardrobes, potions and flashlights test their own marks and do nothing without one.
void Raycasthit::El() {
  static constexpr void (Raycasthit::*kBlocks[])() = {
      &Raycasthit::takeKey,      &Raycasthit::takeDocuments, &Raycasthit::takeMoney,   &Raycasthit::toggleDrawers,
      &Raycasthit::startRest,    &Raycasthit::openWardrobes, &Raycasthit::takePotions, &Raycasthit::liftBlackCushions,
      &Raycasthit::takeStash,    &Raycasthit::pickUpBuckets, &Raycasthit::openLid,     &Raycasthit::pickUpFlashlights,
      &Raycasthit::moveCushions,
  };
  for (auto block : kBlocks) (this->*block)();
}

bool Raycasthit::hintsHidden(std::initializer_list<int> panels) const {
  for (int p : panels)
    if (Tanitim[p]->activeSelf()) return false;
  return true;
}

namespace interaction {

void offerHand(Raycasthit& r) {
  r.crosshair->setColor(r.Dcolor);
  r.el->setActive(true);
}

}  // namespace interaction
}  // namespace dh
