#pragma once
// Captions for the sound cues that matter, for a player who cannot hear them: a monster coming and from
// which side, the ring in the ears, whispers and thuds, a door. Each shows as a line at the foot of the
// view, stacked newest lowest, for a few seconds before it fades. Off unless chosen ("Captions" = 1), and
// shown only while a game runs and time runs: the menus, a pause and the ending show none. A sound that
// is muted (the effects switch) gets no caption.
#include <vector>

#include "platform/ScriptType.h"

namespace dh {

class Chaser;
class MainMenu;

class Captions : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // One line per caption, in the order of CaptionLine (CaptionCues.h), and the text of each.
  List<Ref<SceneObject>> Lines;
  List<Ref<TextLabel>> Texts;
  // The switch on the settings panel and its tick.
  Ref<Toggle> Switch;
  Ref<SceneObject> Mark;
  float Hold = 3;     // seconds a caption stays fully shown
  float Fade = 0.5f;  // seconds it then takes to fade out
  float Step = 68;    // reference pixels from one stacked line to the next
  int MaxShown = 3;   // a fourth caption pushes out the oldest

  void start() override;
  void update() override;
  // The settings panel's switch: reads its toggle, as the sound switches do.
  void CaptionsButton();

 private:
  struct Shown {
    std::size_t line;
    float age;
  };

  void show(std::size_t line);
  void captionSounds();
  void captionChasers();
  void layOut();
  void hideAll();

  Ref<MainMenu> menu;
  std::vector<Chaser*> chasers_;
  std::vector<int> chaserLine_;  // the line last shown for each chaser's chase, -1 when it does not chase
  std::vector<Shown> shown_;     // oldest first
  std::vector<Vec2> places_;     // each line's place in the scene: the bottom of the stack
  std::vector<float> backAlpha_;
};

}  // namespace dh
