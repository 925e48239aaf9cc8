// The chasers' frame step, shared by the six group classes.
#include "game/Scripts/Korkular/Chaser.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Korkular/KorkuTakip.h"

namespace dh {

namespace {

// A capture happens closer than this; the horror meter reads distances less it.
constexpr float kReach = 0.75f;
constexpr float kVanishReach = 0.6f;
constexpr float kTurnRate = 15;
constexpr float kSnapDistance = 1;
// Two positions count as equal below this squared distance.
constexpr float kSamePlace = 9.9999994e-11f;

Quat turnedToward(const SceneObject& from, Vec3 to, float t) {
  return slerpClamped(from.rotation(), lookRotation(to - from.position()), t);
}

}  // namespace

void Chaser::start() {
  linkChasers(engine(), group().number);
  raycasthit = find<Raycasthit>();
  menu = find<MainMenu>();
  List<Vec3>& list = spots();
  for (int k = 0; k < group().size; ++k) list[k] = spotField(k);
}

KorkuTakip& Chaser::primary() { return group().number == 1 ? static_cast<KorkuTakip&>(*this) : *korkutakip; }

Chaser* Chaser::peer(int g) { return g == group().number ? this : chasers()[static_cast<std::size_t>(g - 1)]; }

int Chaser::monsterIndex() const {
  // Tags "Korku1" ... "Korku24" number the monsters across all groups.
  constexpr std::string_view prefix = "Korku";
  const std::string_view tag = object().tag();
  if (!tag.starts_with(prefix)) return -1;
  int number = 0;
  const char* end = tag.data() + tag.size();
  const auto [ptr, ec] = std::from_chars(tag.data() + prefix.size(), end, number);
  if (ec != std::errc() || ptr != end) return -1;
  const int k = number - 1 - group().firstLight;
  return k >= 0 && k < group().size ? k : -1;
}

void Chaser::meter(Raycasthit& rh) {
  float best = std::numeric_limits<float>::infinity();
  const SceneObject* nearest = nullptr;
  for (const Ref<SceneObject>& m : monsters()) {
    const float d = glm::distance(m->position(), target->position());
    // The running best already has 0.75 taken off: a later monster wins only if that much nearer.
    if (d < best) {
      best = d - kReach;
      nearest = m.get();
    }
  }
  if (nearest) rh.Horrormetre->setText(floatText(best));
}

void Chaser::resetBedGroup(Raycasthit& rh) {
  static const std::string kWakeStates[6] = {"Uyan1", "Uyan2", "Uyan3", "Uyan4", "Uyan5", "Uyan6"};
  const int bed = rh.yatakyeri;
  if (bed < 0 || bed > 5 || !primary().KorkuGit || !(rh.timer < group().wakeThreshold)) return;
  primary().KarakterAnim->play(kWakeStates[bed], 0);
  // Bed b wakes the player on group b+1's floor; its monsters go home, hidden ones too.
  Chaser& bedGroup = *Ref<Chaser>(peer(bed + 1));
  List<Ref<SceneObject>>& ms = bedGroup.monsters();
  List<Vec3>& ss = bedGroup.spots();
  for (int i = 0; i < kChaserGroups[bed].size; ++i) ms[i]->setPosition(ss[i]);
}

void Chaser::update() {
  const ChaserGroup& g = group();
  const float dt = deltaTime();
  const int k = monsterIndex();
  SceneObject& self = object();

  Raycasthit& rh = *raycasthit;
  if (rh.Kat == g.floor) meter(rh);

  // Taken once: every test below uses it, even after the monster has moved. The chase is the only
  // section that moves the monster, and the walk home never runs in a frame that chases.
  const Vec3 here = self.position();
  const Vec3 player = target->position();
  const float dist = glm::distance(here, player);

  // A controller whose object's tag names no monster of its group neither chases, captures nor returns.
  chasing_ = false;
  if (k >= 0) {
    if (dist <= locking && rh.Kat == g.floor && !primary().KorkuGit && !rh.saributonabasti &&
        !rh.KarakterAnim->enabled()) {
      chasing_ = true;
      self.translate(normalizedOrZero(player - here) * speed * dt);
      SceneObject& face = g.facesOwnCamera ? *primary().Camera : *Ref<SceneObject>(engine().mainCamera());
      SceneObject& m = *monsters()[k];
      m.setRotation(turnedToward(m, face.position(), kTurnRate * dt));
    }

    if (dist < kReach && !rh.yesilbutonabasti && !rh.saributonabasti) {
      if (!Invoked) {
        rh.Korkut->play();
        invoke("KorkuYaklas", 0);
        Invoked = true;
      }
      // Once per contact frame, as the capture has always done: the last one sets the wake-up's start.
      invoke("Uyan", 1.2f);
      rh.KorkuAydinlatma[g.firstLight + k]->setActive(true);
      speed = 0;
      List<Ref<SceneObject>>& ms = monsters();
      for (int i = 0; i < g.size; ++i)
        if (i != k && ms[i]) ms[i]->setActive(false);
      SceneObject& cam = *primary().Camera;
      cam.setRotation(turnedToward(cam, ms[k]->position(), kTurnRate * dt));
    }

    const Vec3 spot = spotField(k);
    if (dist > locking || rh.Kat != g.floor || rh.saributonabasti) {
      const Vec3 v = spot - here;
      const Vec3 step = normalizedOrZero(v) * speed * dt;
      if (glm::length(v) < kSnapDistance && glm::dot(v, v) >= kSamePlace) self.setPosition(spot);
      else if (step != Vec3(0))  // one already on its spot (or frozen) stays put
        self.translate(step);
    }

    if (dist < kVanishReach && rh.yesilbutonabasti) monsters()[k]->setActive(false);
  }

  resetBedGroup(rh);

  if (rh.timer == Raycasthit::kIdleClock) primary().KorkuGit = false;
}

}  // namespace dh
