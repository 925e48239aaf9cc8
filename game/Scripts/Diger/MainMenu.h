#pragma once
// The menu controller: the start-up of every load of the scene (stored choices applied, the first
// page chosen), the page buttons, the options, pause and continue, and the ways out of a game
// (back to the menu, restart after death, quitting, the privacy page).
//
// The operations are split by concern across the MainMenu*.cpp files beside this header.
#include <cstddef>
#include <string>
#include <vector>

#include "game/Scripts/Korkular/ChaserLinks.h"
#include "game/Texts/LabelTexts.h"
#include "platform/Routine.h"
#include "platform/ScriptType.h"

namespace dh {

class KapiSes;
class Kabuslar;
class Raycasthit;
class PlayerMovement;
class AutoReloadScene;
class Carpma;
class Carpma2;
class Carpma3;
class Carpma4;
class Carpma5;
struct QualityRow;
struct LanguageRow;
struct DifficultyRow;

class MainMenu : public Script, public ChaserLinks {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  // --- texts: label i shows entry i of the chosen language's table (the game's label texts unless
  // the scene gives its own)
  List<Ref<TextLabel>> TEXT;
  List<std::string> ENG = labelTable(0), TR = labelTable(1), DE = labelTable(2), ES = labelTable(3), FR = labelTable(4),
                    PO = labelTable(5);
  std::string PPWeb = "https://dreadhouse.example/privacy";

  // --- sounds and the objects a game start wakes up
  Ref<SoundSource> ButonSes, UyanKork, Tik, Click;
  Ref<AnimController> KarakterAnim;
  Ref<SceneObject> CameraAnim;
  Ref<Toggle> SoundToggle1, SoundToggle2;
  // Comfort: the game pauses when its window loses the focus or is minimised, stored under
  // "PauseAway" (on unless chosen off); the window's loop reads the choice.
  Ref<Toggle> AwayToggle;
  Ref<SceneObject> AwayMark;
  // Comfort: the frame-rate cap (none, 60, 30 a second), stored under "FrameCap" (0 = none, the default);
  // its button shows one of these three labels and a press moves to the next.
  Ref<SceneObject> CapNone, Cap60, Cap30;
  // Comfort: the HUD for the left hand (the stick on the right, the buttons on the left), stored under
  // "LeftHanded" (off unless chosen): each object of `Handed` takes the other side of the screen.
  Ref<Toggle> LeftHandedToggle;
  Ref<SceneObject> LeftHandedMark;
  List<Ref<SceneObject>> Handed;
  // Comfort: the stick's size and opacity, stored under "StickSize" and "StickOpacity" (1 = as the
  // scene draws it), each set by its slider: every part of `StickParts` scaled and faded alike.
  Ref<Slider> StickSizeSlider, StickOpacitySlider;
  List<Ref<SceneObject>> StickParts;

  // --- check marks: quality 0..4, music and effects on, difficulty 1..6, language 0..5
  Ref<SceneObject> toggle1, toggle2, toggle3, toggle4, toggle5;
  Ref<SceneObject> toggle7, toggle8;
  Ref<SceneObject> toggle9, toggle10, toggle11, toggle12, toggle13, toggle14;
  Ref<SceneObject> Ing, Tr, De, Es, Fr, Po;  // "İng"

  // --- pages and their buttons
  Ref<SceneObject> WarningButton;
  Ref<SceneObject> BacktoMenuButton, RewindButton, PauseButton, ContinueButton;
  Ref<SceneObject> image;
  Ref<SceneObject> Zorluk;
  Ref<SceneObject> Ayarlar;
  Ref<SceneObject> KaliteImg, SoundImg, SensitivityImg;  // "Kaliteİmg", "Soundİmg", "Sensitivityİmg"
  Ref<SceneObject> PlayButonu, OptionsButonu, ExitButonu, PPButonu;
  Ref<SceneObject> PPNotice;  // under the privacy button: says that no browser could be opened
  Ref<SceneObject> Isim;      // "İsim": hidden exactly while a game runs
  Ref<SceneObject> Hikaye;
  Ref<SceneObject> Back, Next;
  Ref<SceneObject> Back2, Next2;
  Ref<SceneObject> Back3, Next3, Next4;
  Ref<SceneObject> PlayWarning;

  // --- the other scripts, found at start-up
  List<Ref<KapiSes>> KS;  // every creaking door of the house
  Ref<Kabuslar> kabuslar;
  Ref<Raycasthit> raycasthit;
  Ref<PlayerMovement> PM;
  Ref<AutoReloadScene> autoreloadscene;
  Ref<Carpma> carpma;
  Ref<Carpma2> carpma2;
  Ref<Carpma3> carpma3;
  Ref<Carpma4> carpma4;
  Ref<Carpma5> carpma5;
  Ref<AutoReloadScene> reloadScene;

  // --- the game's controls a start shows, and the two story blocks
  Ref<SceneObject> croshair, touchscren;
  Ref<ScreenRect> HikayeTransform, HikayeTransform2;
  float yukseklik = 0;  // the first story block's starting height, taken at start-up

  // Start-up of every load of the scene: stored choices applied, the first page chosen.
  void start() override;
  // Start play: the story page's Next, and start-up after a restart.
  void GecButton2();

  // Pages (first run, main menu, difficulty page, story page).
  void GecButton3();
  void GeriButton3();
  void GecButton4();
  void StartButton();
  void OptionsButton();
  void GeriButton();
  void GecButton();
  void GeriButton2();
  void Rewind();
  void PP();

  // Options. The buttons of one group run one function with their row of the group's table.
  template <std::size_t Row>
  void pickQuality();
  template <std::size_t Row>
  void pickLanguage();
  template <std::size_t Row>
  void pickDifficulty();
  void chooseQuality(const QualityRow& row);
  void chooseLanguage(const LanguageRow& row);
  void chooseDifficulty(const DifficultyRow& row);
  void SoundButon1();
  void SoundButon2();
  void PauseAwayButton();
  void FrameCapButton();
  void LeftHandedButton();
  void AdjustStickSize(float value);
  void AdjustStickOpacity(float value);

  // Pause and the ways out.
  void PauseClick();
  void ContinueClick();
  void BackToMenu();
  void WarningNo();
  void WarningYes();
  void ExitButton();
  void Restart();

 private:
  void findScripts();
  void setMusic(bool on);
  // The effect sources; `Pat` is among them only at start-up.
  void setEffects(bool on, bool withPat);
  void applyTexts(const LanguageRow& row);
  void showFrameCap(int cap);
  // The stored HUD choices applied at start-up: the hand, the stick's size and opacity.
  void startHud();
  void applyHanded(bool left);
  void applyStick();
  // Every chaser controller of every group moves at `speed` (a level's) from now on.
  void setChaserSpeeds(float speed);
  void reenableButtonSound();
  Routine hidePPNoticeLater();
  RoutineId ppNoticeRoutine_ = 0;
  // The stick's parts as the scene draws them: the size of each rectangle and the alpha of each image.
  std::vector<Vec2> stickSizes_;
  std::vector<float> stickAlphas_;
  float stickSize_ = 1, stickOpacity_ = 1;
};

}  // namespace dh
