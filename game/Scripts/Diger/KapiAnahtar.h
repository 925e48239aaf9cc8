#pragma once
// The house's exit door: touched by the player's body while he holds the key and has gathered what
// the difficulty asks, it ends the game with the ending view and story, stores the level's completion
// mark for good and offers the way back to the menu.
#include "game/Scripts/Korkular/ChaserLinks.h"
#include "platform/ScriptType.h"

namespace dh {

class AutoReloadScene;
class PlayerMovement;
class Raycasthit;
class MainMenu;
class Kabuslar;
class KapiSes;
class Carpma;
class Carpma2;
class Carpma3;
class Carpma4;
class Carpma5;

class KapiAnahtar : public Script, public ChaserLinks {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SceneObject> SonCam, SonHikaye, MainMenuButton, Exit2;
  List<Ref<SceneObject>> Tik = List<Ref<SceneObject>>(6);  // completion marks; entry i: level i + 1

  // --- found at creation
  Ref<AutoReloadScene> reloadScene;
  Ref<PlayerMovement> PM;
  Ref<Raycasthit> raycasthit;
  Ref<MainMenu> mainmenu;
  Ref<Kabuslar> kabuslar;
  List<Ref<KapiSes>> KS;  // every creaking door of the house
  Ref<Carpma> carpma;
  Ref<Carpma2> carpma2;
  Ref<Carpma3> carpma3;
  Ref<Carpma4> carpma4;
  Ref<Carpma5> carpma5;

  void start() override;
  void onContact(SceneObject& other) override;  // the win test
  void Finish();
  void MainMenuButon();

 private:
  void hideMonsters();
};

}  // namespace dh
