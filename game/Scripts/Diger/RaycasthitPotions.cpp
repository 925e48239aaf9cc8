// The potions: four of each colour to take with a bucket, a stock per colour, a drink button each,
// and a timed effect (yellow: chasers give up; red: double speed; green: chasers vanish).
#include <array>
#include <string>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "game/Scripts/Diger/RaycasthitTables.h"

namespace dh {
namespace interaction {
namespace {

using R = Raycasthit;
constexpr std::array<Potion, 3> kPotions = {{
    {"Sariİksir", &R::SariIksir, &R::SariKontrol, &R::SariButon, &R::sarideger, &R::Sart, &R::saributonabasti,
     &R::sayim1, &R::sure1, &R::sarigeri, &R::SariText, &R::sarigerisayim, &R::sarigor, false},
    {"Kirmiziİksir", &R::KirmiziIksir, &R::KirmiziKontrol, &R::KirmiziButon, &R::kirmizideger, &R::Kart,
     &R::kirmizibutonabasti, &R::sayim2, &R::sure2, &R::kirmizigeri, &R::KirmiziText, &R::kirmizigerisayim,
     &R::kirmizigor, true},
    {"Yesilİksir", &R::YesilIksir, &R::YesilKontrol, &R::YesilButon, &R::yesildeger, &R::Yart, &R::yesilbutonabasti,
     &R::sayim3, &R::sure3, &R::yesilgeri, &R::YesilText, &R::yesilgerisayim, &R::yesilgor, false},
}};

}  // namespace

std::span<const Potion> potions() { return kPotions; }

const std::string& potionTag(int colour, int k) {
  static const auto tags = [] {
    std::array<std::array<std::string, 4>, 3> t;
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 4; ++i) t[c][i] = kPotions[c].tagStem + std::to_string(i + 1);
    return t;
  }();
  return tags[colour][k];
}

void markPotion(Raycasthit& r, int arg) {
  (r.*kPotions[arg / 4].marks)[arg % 4] = true;
  offerHand(r);
}

}  // namespace interaction

using interaction::kPotions;
using interaction::Potion;

void Raycasthit::takePotions() {
  for (const Potion& p : kPotions) {
    for (int k = 0; k <= 3; ++k) {
      // A potion already taken keeps its mark until the idle reset but is not stocked again.
      if (!(this->*p.marks)[k] || !(this->*p.objects)[k]->activeSelf()) continue;
      (this->*p.objects)[k]->setActive(false);
      // The potion sound is set to play when enabled: switching it off and on restarts it.
      IksirSes->setEnabled(false);
      IksirSes->setEnabled(true);
      (this->*p.button)->setActive(true);
      this->*p.stock += 1;
    }
  }
}

namespace {

void drink(Raycasthit& r, const Potion& p) {
  if (r.*p.running || r.*p.stock == 0) return;
  r.IksirSes->play();
  (r.*p.overlay)->setActive(true);
  if (p.doublesSpeed) r.scaleWalking(2);
  r.*p.running = true;
  r.*p.stock -= 1;
  r.*p.drunk += 1;
}

}  // namespace

void Raycasthit::SariIksirButon() { drink(*this, kPotions[interaction::Yellow]); }
void Raycasthit::KirmiziIksirButon() { drink(*this, kPotions[interaction::Red]); }
void Raycasthit::YesilIksirButon() { drink(*this, kPotions[interaction::Green]); }

void Raycasthit::refreshPotionTexts() {
  for (const Potion& p : kPotions) this->*p.left = this->*p.duration - this->*p.clock;
  for (const Potion& p : kPotions) (this->*p.stockText)->setText(std::to_string(this->*p.stock));
  for (const Potion& p : kPotions) (this->*p.leftText)->setText(floatText(this->*p.left));
}

void Raycasthit::runPotionClocks() {
  for (const Potion& p : kPotions) {
    if (!(this->*p.running)) continue;
    this->*p.clock += deltaTime();
    if (this->*p.clock > this->*p.duration) {
      this->*p.clock = 0;
      (this->*p.overlay)->setActive(false);
      this->*p.running = false;
      if (p.doublesSpeed) scaleWalking(0.5f);
    }
  }
}

}  // namespace dh
