/*
 * Keeps a short list of captions with their ages and draws it each frame as a stack of scene
 * lines. update() ages and drops old entries, then adds those for started sounds and for chasing
 * monsters, and lays out the result last. Lines, Texts, places_ and backAlpha_ share one index,
 * the CaptionLine value, so their order must agree.
 */
#include "game/Scripts/Diger/Captions.h"

#include <algorithm>

#include "game/Scripts/Diger/CaptionCues.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Korkular/Chaser.h"
#include "game/Scripts/Korkular/EveryChaser.h"

namespace dh {

const ScriptType& Captions::type() {
  static const ScriptType t = ScriptTypeBuilder<Captions>("Captions")
                                  .field("Lines", &Captions::Lines)
                                  .field("Texts", &Captions::Texts)
                                  .field("Switch", &Captions::Switch)
                                  .field("Mark", &Captions::Mark)
                                  .field("Hold", &Captions::Hold)
                                  .field("Fade", &Captions::Fade)
                                  .field("Step", &Captions::Step)
                                  .field("MaxShown", &Captions::MaxShown)
                                  .op("CaptionsButton", &Captions::CaptionsButton)
                                  .build();
  return t;
}

void Captions::start() {
  menu = find<MainMenu>();
  chasers_ = everyChaser(engine());
  // One entry per chaser, at the same index; -1 means no caption has been given for a current
  // chase.
  chaserLine_.assign(chasers_.size(), -1);
  for (const Ref<SceneObject>& line : Lines) {
    // Saved before layOut() moves the lines, since offsets are counted from these places.
    places_.push_back(line->rect()->anchoredPosition());
    // A line without an image stores 0 so that the indexes stay aligned.
    backAlpha_.push_back(line->image() ? line->image()->color().a : 0.0f);
  }
  const bool on = prefs().getInt("Captions") != 0;
  Switch->setIsOn(on);
  Mark->setActive(on);
}

void Captions::CaptionsButton() {
  if (menu->Ayarlar->activeSelf()) menu->Tik->play();
  const bool on = Switch->isOn();
  Mark->setActive(on);
  prefs().setInt("Captions", on ? 1 : 0);
}

void Captions::update() {
  const bool running = !menu->Isim->activeSelf() && engine().timeScale() > 0;
  if (prefs().getInt("Captions") == 0 || !running) {
    // A pause holds what is up for when time runs again; the menus and the ending drop it.
    if (!running && engine().timeScale() > 0) shown_.clear();
    hideAll();
    return;
  }
  const float dt = deltaTime();
  // Ageing comes before the new cues, so a caption raised in this frame is drawn at age 0.
  for (Shown& s : shown_) s.age += dt;
  std::erase_if(shown_, [&](const Shown& s) { return s.age >= Hold + Fade; });
  captionSounds();
  captionChasers();
  layOut();
}

void Captions::captionSounds() {
  for (const StartedSound& started : engine().soundsStarted()) {
    if (started.source->muted()) continue;
    for (const SoundCaption& cue : kSoundCaptions)
      if (cue.clip == started.source->clipName()) show(cue.line);
  }
}

// The monsters make no sound of their own: a chase that begins, or comes round to another side, is told
// from where the monster stands, as an effect cue (none while the effects switch has muted the monster's
// growl).
void Captions::captionChasers() {
  const SceneObject* listener = engine().mainCamera();
  if (!listener) return;
  for (std::size_t i = 0; i < chasers_.size(); ++i) {
    if (!chasers_[i]->chasing() || chasers_[i]->uyankork->muted()) {
      chaserLine_[i] = -1;
      continue;
    }
    const CaptionLine line =
        monsterLine(sideOf(listener->position(), listener->rotation(), chasers_[i]->object().position()));
    // Without this test a chase on one side would restart its caption each frame, and it would
    // never fade.
    if (chaserLine_[i] == static_cast<int>(line)) continue;
    chaserLine_[i] = static_cast<int>(line);
    show(line);
  }
}

// A caption already up starts its time again at the bottom of the stack.
void Captions::show(std::size_t line) {
  std::erase_if(shown_, [&](const Shown& s) { return s.line == line; });
  shown_.push_back({line, 0});
  // A limit below 1 counts as 1. Each call adds one entry at most, so removing one is enough.
  if (shown_.size() > static_cast<std::size_t>(std::max(MaxShown, 1))) shown_.erase(shown_.begin());
}

void Captions::layOut() {
  std::vector<bool> up(Lines.size(), false);
  for (std::size_t n = 0; n < shown_.size(); ++n) {
    // With three captions and Step 68, the newest sits at offset 0, the next at 68 and the oldest
    // at 136.
    const Shown& s = shown_[shown_.size() - 1 - n];  // the newest lowest
    SceneObject& line = *Lines[s.line];
    up[s.line] = true;
    line.setActive(true);
    line.rect()->setAnchoredPosition(places_[s.line] + Vec2(0, Step * static_cast<float>(n)));
    // With Hold 3 and Fade 0.5, age 3.25 gives 1 - 0.25 / 0.5 = 0.5. The small minimum keeps a
    // Fade of 0 from dividing by zero.
    const float shade = s.age <= Hold ? 1.0f : std::clamp(1 - (s.age - Hold) / std::max(Fade, 1e-3f), 0.0f, 1.0f);
    if (Image* back = line.image()) {
      Color c = back->color();
      // Scaled from the saved alpha, because scaling the current one would compound the fade frame
      // by frame.
      c.a = backAlpha_[s.line] * shade;
      back->setColor(c);
    }
    TextLabel& text = *Texts[s.line];
    for (Glyph& g : text.relayout())
      for (auto& corner : g.colors) corner[3] = static_cast<std::uint8_t>(corner[3] * shade);
    text.commitColors();
  }
  // Lines that expired or were pushed out are switched off here.
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (!up[i]) Lines[i]->setActive(false);
}

void Captions::hideAll() {
  for (const Ref<SceneObject>& line : Lines) line->setActive(false);
}

}  // namespace dh
