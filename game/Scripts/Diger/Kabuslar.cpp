/*
 * Polls the player's distance, floor and collected items once per frame and starts the apparitions
 * whose conditions hold. Numbers 2 to 10 run from one table of member pointers, while 1 and 11
 * have their own functions because they keep state beyond an object's shown flag. Each start
 * schedules a named operation that later hides the object, and the hidden object then no longer
 * passes its own test. start must run before update, since the floor and item lists are read
 * through Rhit and the animations through the references it fetches.
 */
#include "game/Scripts/Diger/Kabuslar.h"

#include "game/Scripts/Diger/Raycasthit.h"

namespace dh {

namespace {

// What sets an apparition off besides its floor and its own shown flag.
enum class Cue { Near, DocumentTaken, MoneyTaken };

using ObjectField = Ref<SceneObject> Kabuslar::*;
using SoundField = Ref<SoundSource> Kabuslar::*;
using AnimField = Ref<AnimController> Kabuslar::*;

// Apparitions 2 to 10: tests in the order cue, own flag, floor; then the sound (when silent), the
// hide, the show, the animations and the delayed disappearance, each when the row has one.
struct Apparition {
  // Member pointers let one constant table serve any instance; update binds them to the running
  // script with this->*.
  ObjectField object;
  Cue cue;
  float reach;       // Near: strictly within this many metres of the player
  // An index, read only for the two taken cues; Near rows leave it at 0.
  int item;          // DocumentTaken / MoneyTaken: the entry of `Belgeler` / `Paralar` that must be hidden
  // Only kabus4 has false here: it waits hidden and its row shows it, so the flag stops matching
  // after the first frame. The other rows need a visible object and end once it is hidden.
  bool setOffShown;  // the object's own flag the row needs
  bool anyFloor;
  int floor;
  // Used without a null test, unlike the hide, show and animation entries, so every row must name
  // a sound.
  SoundField sound;
  ObjectField hide, show;
  AnimField anims[2];
  const char* operation;  // null: none
  // Multiplied by the length of the frame that schedules the call: 450 gives 7.5 s at 1/60 s per
  // frame, but 15 s at 1/30 s.
  float factor;           // the delay is this many frame times
};

// clang-format off
const Apparition kApparitions[] = {
    {&Kabuslar::kabus2, Cue::Near, 5.4f, 0, true, false, -2, &Kabuslar::Infinita, nullptr, nullptr,
     {&Kabuslar::Kabus2Anim, nullptr}, "Kaybol", 450},
    {&Kabuslar::kabus3, Cue::Near, 9, 0, true, false, -1, &Kabuslar::Ghost, nullptr, nullptr,
     {&Kabuslar::Kabus3Anim, nullptr}, "Ucma", 750},
    {&Kabuslar::kabus4, Cue::DocumentTaken, 0, 6, false, true, 0, &Kabuslar::Pat, nullptr, &Kabuslar::kabus4,
     {&Kabuslar::Kabus4Anim, nullptr}, nullptr, 0},
    {&Kabuslar::kabus5, Cue::Near, 4.5f, 0, true, false, -1, &Kabuslar::RuhOl, nullptr, nullptr,
     {&Kabuslar::Kabus5Anim, nullptr}, "Git", 450},
    {&Kabuslar::kabus6, Cue::DocumentTaken, 0, 9, true, false, -1, &Kabuslar::Fisilti, nullptr, nullptr,
     {&Kabuslar::Kabus6Anim, nullptr}, "Gel", 870},
    {&Kabuslar::kabus7, Cue::Near, 7.5f, 0, true, false, 1, &Kabuslar::Gum1, &Kabuslar::kabus7, &Kabuslar::kabus8,
     {nullptr, nullptr}, nullptr, 0},
    {&Kabuslar::kabus8, Cue::DocumentTaken, 0, 15, true, false, 1, &Kabuslar::Gum2, &Kabuslar::kabus8,
     &Kabuslar::kabus9, {nullptr, nullptr}, nullptr, 0},
    {&Kabuslar::kabus9, Cue::MoneyTaken, 0, 4, true, false, 1, &Kabuslar::Gum3, &Kabuslar::kabus9, nullptr,
     {nullptr, nullptr}, nullptr, 0},
    {&Kabuslar::kabus10, Cue::Near, 3, 0, true, false, 2, &Kabuslar::DGhost, nullptr, nullptr,
     {&Kabuslar::SandalyeAnim, &Kabuslar::Kabus10Anim}, "Gorunme", 150},
};
// clang-format on

bool near(const SceneObject& a, const SceneObject& b, float reach) {
  // A full 3D distance, so height counts as well; at exactly the reach the result is false.
  return glm::distance(a.position(), b.position()) < reach;
}

void playIfSilent(SoundSource& s) {
  // A row can hold for many frames, so a clip under way is left to run, and one that ends while
  // the row still holds starts again.
  if (!s.isPlaying()) s.play();
}

}  // namespace

const ScriptType& Kabuslar::type() {
  // Built once, on the first call. The op names must stay equal to the strings given to invoke,
  // both in the table and in the functions below.
  static const ScriptType t = ScriptTypeBuilder<Kabuslar>("Kabuslar")
                                  .field("Urper", &Kabuslar::Urper)
                                  .field("İnfinita", &Kabuslar::Infinita)
                                  .field("RuhY", &Kabuslar::RuhY)
                                  .field("Pat", &Kabuslar::Pat)
                                  .field("Ghost", &Kabuslar::Ghost)
                                  .field("DGhost", &Kabuslar::DGhost)
                                  .field("RuhOl", &Kabuslar::RuhOl)
                                  .field("Fisilti", &Kabuslar::Fisilti)
                                  .field("Gum1", &Kabuslar::Gum1)
                                  .field("Gum2", &Kabuslar::Gum2)
                                  .field("Gum3", &Kabuslar::Gum3)
                                  .field("karakter", &Kabuslar::karakter)
                                  .field("kabus1", &Kabuslar::kabus1)
                                  .field("kabus2", &Kabuslar::kabus2)
                                  .field("kabus3", &Kabuslar::kabus3)
                                  .field("kabus4", &Kabuslar::kabus4)
                                  .field("kabus5", &Kabuslar::kabus5)
                                  .field("kabus6", &Kabuslar::kabus6)
                                  .field("kabus7", &Kabuslar::kabus7)
                                  .field("kabus8", &Kabuslar::kabus8)
                                  .field("kabus9", &Kabuslar::kabus9)
                                  .field("kabus10", &Kabuslar::kabus10)
                                  .field("kabus11", &Kabuslar::kabus11)
                                  .field("Kilic", &Kabuslar::Kilic)
                                  .field("YSpeed", &Kabuslar::YSpeed)
                                  .field("Kabus1Anim", &Kabuslar::Kabus1Anim)
                                  .field("Kabus2Anim", &Kabuslar::Kabus2Anim)
                                  .field("Kabus3Anim", &Kabuslar::Kabus3Anim)
                                  .field("Kabus4Anim", &Kabuslar::Kabus4Anim)
                                  .field("Kabus5Anim", &Kabuslar::Kabus5Anim)
                                  .field("Kabus6Anim", &Kabuslar::Kabus6Anim)
                                  .field("Kabus7Anim", &Kabuslar::Kabus7Anim)
                                  .field("Kabus10Anim", &Kabuslar::Kabus10Anim)
                                  .field("Kabus11Anim", &Kabuslar::Kabus11Anim)
                                  .field("SandalyeAnim", &Kabuslar::SandalyeAnim)
                                  .field("SandalyeAnim2", &Kabuslar::SandalyeAnim2)
                                  .field("kilicrb", &Kabuslar::kilicrb)
                                  .field("Rhit", &Kabuslar::Rhit)
                                  .field("a", &Kabuslar::a)
                                  .op("Yokol", &Kabuslar::Yokol)
                                  .op("Kaybol", &Kabuslar::Kaybol)
                                  .op("Ucma", &Kabuslar::Ucma)
                                  .op("Git", &Kabuslar::Git)
                                  .op("Gel", &Kabuslar::Gel)
                                  .op("Gorunme", &Kabuslar::Gorunme)
                                  .op("Sallanma", &Kabuslar::Sallanma)
                                  .op("Kosma", &Kabuslar::Kosma)
                                  .build();
  return t;
}

void Kabuslar::start() {
  // The two chair animations are not fetched here, nor are the sounds; they have to be set by
  // other means.
  Kabus1Anim = kabus1->anim();
  Kabus2Anim = kabus2->anim();
  Kabus3Anim = kabus3->anim();
  Kabus4Anim = kabus4->anim();
  Kabus5Anim = kabus5->anim();
  Kabus6Anim = kabus6->anim();
  Kabus7Anim = kabus7->anim();
  Kabus10Anim = kabus10->anim();
  Kabus11Anim = kabus11->anim();
  kilicrb = Kilic->body();
  Rhit = find<Raycasthit>();
}

void Kabuslar::update() {
  const float dt = deltaTime();
  apparitionOne(dt);
  // After apparitionOne, so that the climb begins in the same frame that switches the gravity off.
  rise(dt);
  Raycasthit& rh = *Rhit;
  // Table order matters: row 7 shows kabus8 and row 8 shows kabus9, and the flags are read afresh
  // per row. If document 15 and money 4 are already taken, coming near kabus7 runs all three rows
  // in one frame.
  for (const Apparition& row : kApparitions) {
    const Ref<SceneObject>& self = this->*row.object;
    // An item counts as taken when its own object is inactive, whatever made it so.
    const bool cued = row.cue == Cue::Near            ? near(*karakter, *self, row.reach)
                      : row.cue == Cue::DocumentTaken ? !rh.Belgeler[row.item]->activeSelf()
                                                      : !rh.Paralar[row.item]->activeSelf();
    if (!cued || self->activeSelf() != row.setOffShown || (!row.anyFloor && rh.Kat != row.floor)) continue;
    playIfSilent(*(this->*row.sound));
    if (row.hide) (this->*row.hide)->setActive(false);
    if (row.show) (this->*row.show)->setActive(true);
    for (AnimField anim : row.anims)
      if (anim) (this->*anim)->setEnabled(true);
    // Repeated on every frame the row holds; the later calls find the apparition gone already.
    if (row.operation) invoke(row.operation, dt * row.factor);
  }
  apparitionEleven(dt);
}

// The sword's gravity is the apparition's state: switched off while it rises, on again when it drops.
void Kabuslar::apparitionOne(float dt) {
  // The gravity test keeps this from running again during the climb, so Yokol is scheduled once
  // per showing, unlike the repeated calls of the table rows.
  if (!near(*karakter, *kabus1, 4.5f) || !kabus1->activeSelf() || !kilicrb->useGravity() || Rhit->Kat != -2) return;
  playIfSilent(*RuhY);
  kilicrb->setUseGravity(false);
  SandalyeAnim2->setEnabled(true);
  Kabus1Anim->setEnabled(true);
  // About 10.25 s at 1/60 s per frame.
  invoke("Yokol", dt * 615);
}

void Kabuslar::rise(float dt) {
  // Gravity on means no climb is under way. Otherwise both objects move by YSpeed times the frame
  // time, so a YSpeed of 2 covers 1 unit in half a second at any frame rate.
  if (kilicrb->useGravity()) return;
  const Vec3 up(0, YSpeed * dt, 0);
  kabus1->translate(up);
  // The sword follows only while the apparition is visible, although kabus1 itself moves either
  // way.
  if (kabus1->activeSelf()) Kilic->translate(up);
}

void Kabuslar::apparitionEleven(float dt) {
  if (Rhit->Paralar[1]->activeSelf() || Rhit->Kat != 3 || a) return;
  // Unlike the other rows, the sound is restarted only when it already sounds: a silent one stays silent.
  if (Urper->isPlaying()) Urper->play();
  // Latches the event: nothing in this class clears it, so Kosma is scheduled once and hiding
  // kabus11 cannot set it off again.
  a = true;
  kabus11->setActive(true);
  Kabus11Anim->setEnabled(true);
  invoke("Kosma", dt * 500);
}

void Kabuslar::Yokol() {
  SandalyeAnim2->setEnabled(false);
  kabus1->setActive(false);
  // Ends the climb and lets the sword fall. kabus1 has to be hidden as well, because with gravity
  // back on and the player still near, a visible one would start over in the next update.
  kilicrb->setUseGravity(true);
}

// Hiding the object is also what ends its table row; calls still pending from earlier frames just
// hide it again.
void Kabuslar::Kaybol() { kabus2->setActive(false); }
void Kabuslar::Ucma() { kabus3->setActive(false); }
void Kabuslar::Git() { kabus5->setActive(false); }

void Kabuslar::Gel() {
  // The whisper is cut off together with its apparition; once kabus6 is hidden, its row no longer
  // restarts the sound.
  Fisilti->stop();
  kabus6->setActive(false);
}

void Kabuslar::Gorunme() {
  kabus10->setActive(false);
  // The chair goes on moving for 9 s after the figure has gone. Repeated calls queue further
  // Sallanma calls, which only disable the same animation again.
  invoke("Sallanma", 9);
}

void Kabuslar::Sallanma() { SandalyeAnim->setEnabled(false); }
void Kabuslar::Kosma() { kabus11->setActive(false); }

}  // namespace dh
