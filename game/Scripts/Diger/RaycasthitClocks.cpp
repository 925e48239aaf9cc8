// The game's clocks: the ambience schedule with its hints, the death countdown of the stored
// difficulty, its warning ring and the black screen.
#include <cmath>
#include <cstdio>

#include "game/Scripts/Diger/Raycasthit.h"

namespace dh {

void Raycasthit::ambienceClock() {
  const float from = static_cast<float>(TimeControl);
  const float to = static_cast<float>(TimeControl + 30);
  if (!(DeadTimer > from && DeadTimer < to && !GameSound2->isPlaying())) return;
  if (hintsHidden({7, 6, 5, 3, 2, 1, 0})) Tanitim[4]->setActive(true);
  GameSound2->play();
  TimeControl += 180;
  invoke("NOT1", 90);
}

void Raycasthit::NOT1() {
  if (hintsHidden({7, 6, 3, 2, 1, 0})) Tanitim[5]->setActive(true);
}

void Raycasthit::runCountdown() {
  const float allowance[] = {ZorlukTime1, ZorlukTime2, ZorlukTime3, ZorlukTime4, ZorlukTime5, ZorlukTime6};
  // Six separate tests, as the game makes them: the title and the stored level are read for each.
  for (int level = 1; level <= 6; ++level) {
    if (!(titleHidden() && prefs().getInt("Zorluk") == level)) continue;
    showMissionTargets(level);
    DeadTimer += deltaTime();
    DeadGeriSayim = allowance[level - 1] - DeadTimer;
    DeadText->setText(minutesSeconds(DeadGeriSayim));
  }
}

void Raycasthit::countdownWarningAndDeath() {
  // The ring warns only while the countdown runs: the time left stands still in the window through a
  // pause, which holds the ring, and after a win, whose ending stops it; neither starts it again.
  const bool counting = titleHidden() && deltaTime() > 0;
  if (counting && DeadGeriSayim > 2.7f && DeadGeriSayim < 3.0f && !TinnitusFull->isPlaying()) {
    GameSound->pause();
    GameSound2->pause();
    TinnitusFull->play();
  }
  if (DeadGeriSayim < 0) {
    engine().setTimeScale(0);
    Ekran->setActive(true);
    EkranKarar->setEnabled(true);
    if (KaraEkran->color().a > 0.6f) YouDead->setActive(true);
  }
}

// The span's minutes part and whole-seconds part after rounding to the nearest millisecond (halves
// away from zero); hours and the sign are not shown.
std::string Raycasthit::minutesSeconds(float seconds) {
  const double ms = std::isfinite(seconds) ? std::fabs(std::round(static_cast<double>(seconds) * 1000.0)) : 0.0;
  const int wholeSeconds = static_cast<int>(std::fmod(std::floor(ms / 1000.0), 60.0));
  const int minutes = static_cast<int>(std::fmod(std::floor(ms / 60000.0), 60.0));
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, wholeSeconds);
  return text;
}

}  // namespace dh
