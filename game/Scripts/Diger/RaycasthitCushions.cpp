// Cushions, armchairs, ottomans, floor cushions and the table: offered while at rest (an x-angle test,
// or the table's controller still off); a press swings, steps, or starts the table's animation.
#include <array>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh {
namespace interaction {
namespace {

using R = Raycasthit;
using A = AngleTest;
constexpr MarkRef aktive(int i) { return {nullptr, &R::Aktive, i}; }
constexpr MarkRef minder(int i) { return {nullptr, &R::Minder, i}; }
constexpr MarkRef siyah(int i) { return {nullptr, &R::Siyahkontrol, i}; }

// Chain order: rows 0–3 are chain entries 208–211, rows 4–18 entries 223–237. The comparisons are
// the game's: strict for the old armchair cushions, inclusive for `Yastik2` and `Yastik3`. A floor
// cushion clears the marks of the lower-numbered cushions of its group of three.
constexpr std::array<CushionTarget, 19> kTargets = {{
    {"SiyahYastik1", 2.1f, &R::Siyahkoltuk1, A::AtMost, 30, siyah(0), 0, 0},
    {"SiyahYastik2", 2.1f, &R::Siyahkoltuk2, A::AtMost, 30, siyah(1), 0, 0},
    {"SiyahYastik3", 2.1f, &R::Siyahkoltuk3, A::AtMost, 30, siyah(2), 0, 0},
    {"SiyahYastik4", 2.1f, &R::Siyahkoltuk4, A::AtMost, 30, siyah(3), 0, 0},
    {"EskiKoltuk1", 2.1f, &R::KYastik1, A::Above, 87, aktive(1), 0, 0},
    {"EskiKoltuk2", 2.1f, &R::KYastik2, A::Above, 87, aktive(2), 0, 0},
    {"EskiKoltuk3", 2.1f, &R::KYastik3, A::Above, 87, aktive(3), 0, 0},
    {"Yastik1", 2.1f, &R::Yastik1, A::AtLeast, 54, aktive(4), 0, 0},
    {"Yastik2", 2.1f, &R::Yastik2, A::AtLeast, 87, aktive(5), 0, 0},
    {"Yastik3", 2.1f, &R::Yastik3, A::AtLeast, 87, aktive(6), 0, 0},
    {"Ottoman1", 1.95f, &R::ottoman1, A::AtLeast, 3, aktive(7), 0, 0},
    {"Ottoman2", 1.95f, &R::ottoman2, A::AtLeast, 3, aktive(8), 0, 0},
    {"Minder1", 2.1f, &R::minder1, A::AtLeast, 72, minder(0), 0, 0},
    {"Minder2", 2.1f, &R::minder2, A::AtLeast, 72, minder(1), 0, 1},
    {"Minder3", 2.1f, &R::minder3, A::AtLeast, 72, minder(2), 0, 2},
    {"Minder4", 2.1f, &R::minder4, A::AtLeast, 72, minder(3), 0, 0},
    {"Minder5", 2.1f, &R::minder5, A::AtLeast, 72, minder(4), 3, 1},
    {"Minder6", 2.1f, &R::minder6, A::AtLeast, 72, minder(5), 3, 2},
    {"Masa", 1.8f, &R::Masa, A::AnimDisabled, 0, {&R::Masact, nullptr, 0}, 0, 1},
}};

// Objects that swing for the rest of the game once their flag is set, at their rate × frame time.
struct Swing {
  Ref<SceneObject> R::*object;
  MarkRef flag;
  Vec3 to;
  float R::*rate;
};
constexpr MarkRef black(int i) { return {nullptr, &R::SiyahElKontrol, i}; }
constexpr MarkRef soft(int i) { return {nullptr, &R::yastikelkontrol, i}; }
constexpr std::array<Swing, 11> kSwings = {{
    {&R::Siyahkoltuk1, black(0), {135, 90, 0}, &R::Siyahhiz},
    {&R::Siyahkoltuk2, black(1), {135, -90, 0}, &R::Siyahhiz},
    {&R::Siyahkoltuk3, black(2), {135, 90, 0}, &R::Siyahhiz},
    {&R::Siyahkoltuk4, black(3), {135, -90, 0}, &R::Siyahhiz},
    {&R::KYastik1, soft(0), {45, 178.5f, 0}, &R::YastikHizi},
    {&R::KYastik2, soft(1), {45, 88.5f, 0}, &R::YastikHizi},
    {&R::KYastik3, soft(2), {45, 0, -1.5f}, &R::YastikHizi},
    {&R::Yastik2, soft(3), {60, 180, 0}, &R::YastikHizi},
    {&R::Yastik3, soft(4), {60, 0, 0}, &R::YastikHizi},
    {&R::ottoman1, soft(5), {180, -90, 0}, &R::YastikHizi},
    {&R::ottoman2, soft(6), {0, 0, -180}, &R::YastikHizi},
}};

// What a press does to each marked cushion, in the hand's order: set a swing flag, or step the
// object once toward its target by the literal 15 × frame time (not `YastikHizi`).
struct Press {
  MarkRef mark;
  MarkRef swing;                 // set when `swing.list` is given
  Ref<SceneObject> R::*stepped;  // otherwise this object takes one step
  Vec3 to;
};
constexpr Vec3 kNone{0, 0, 0};
constexpr std::array<Press, 14> kPresses = {{
    {aktive(1), soft(0), nullptr, kNone},
    {aktive(2), soft(1), nullptr, kNone},
    {aktive(3), soft(2), nullptr, kNone},
    {aktive(4), {}, &R::Yastik1, {135, 0, -180}},
    {aktive(5), soft(3), nullptr, kNone},
    {aktive(6), soft(4), nullptr, kNone},
    {aktive(7), soft(5), nullptr, kNone},
    {aktive(8), soft(6), nullptr, kNone},
    {minder(0), {}, &R::minder1, {66, 0, 0}},
    {minder(1), {}, &R::minder2, {66, 0, 0}},
    {minder(2), {}, &R::minder3, {66, 0, 0}},
    {minder(3), {}, &R::minder4, {66, 180, 0}},
    {minder(4), {}, &R::minder5, {66, 180, 0}},
    {minder(5), {}, &R::minder6, {66, 180, 0}},
}};
constexpr float kStepRate = 15;

void turnToward(SceneObject& o, Vec3 euler, float factor) {
  o.setRotation(nlerpClamped(o.rotation(), eulerToQuat(euler), factor));
}

}  // namespace

std::span<const CushionTarget> cushionTargets() { return kTargets; }

bool cushionAngleHolds(const CushionTarget& c, float x) {
  switch (c.test) {
    case A::AtMost: return x <= c.threshold;
    case A::Above: return x > c.threshold;
    default: return x >= c.threshold;
  }
}

bool cushionAtRest(Raycasthit& r, int row) {
  const CushionTarget& c = kTargets[row];
  SceneObject& o = *(r.*c.object);
  if (c.test == A::AnimDisabled) return !Ref<AnimController>(o.anim())->enabled();
  return cushionAngleHolds(c, o.eulerAngles().x);
}

void markCushion(Raycasthit& r, int row) {
  const CushionTarget& c = kTargets[row];
  offerHand(r);
  c.mark.in(r) = true;
  for (int i = 0; i < c.clearCount; ++i) r.Minder[c.clearFirst + i] = false;
}

}  // namespace interaction

using namespace interaction;

void Raycasthit::liftBlackCushions() {
  for (int i = 0; i <= 3; ++i)
    if (Siyahkontrol[i]) SiyahElKontrol[i] = true;
}

void Raycasthit::moveCushions() {
  for (const Press& p : kPresses) {
    if (!p.mark.in(*this)) continue;
    if (p.swing.list) p.swing.in(*this) = true;
    else turnToward(*(this->*p.stepped), p.to, kStepRate * deltaTime());
  }
  if (Masact) Ref<AnimController>((*Masa).anim())->setEnabled(true);
}

void Raycasthit::swingCushions() {
  for (const Swing& s : kSwings)
    if (s.flag.in(*this)) turnToward(*(this->*s.object), s.to, this->*s.rate * deltaTime());
}

}  // namespace dh
