/*
 * Collects the type descriptor of each listed script class into one list, which table() places in
 * the GameTable as its scripts. The list holds pointers, not copies, so the descriptors have to
 * live as long as the list does; a type() that returns a function-local static meets this. A new
 * script class needs both its include and its entry here: with the include alone the code still
 * builds, but the class is missing from the GameTable.
 */
#include "game/ScriptTable.h"

#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/Captions.h"
#include "game/Scripts/Diger/GameText.h"
#include "game/Scripts/Diger/Kabuslar.h"
#include "game/Scripts/Diger/KapiAnahtar.h"
#include "game/Scripts/Diger/KapiSes.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/TextScript.h"
#include "game/Scripts/KarakterHareketleri/Carpma.h"
#include "game/Scripts/KarakterHareketleri/Carpma2.h"
#include "game/Scripts/KarakterHareketleri/Carpma3.h"
#include "game/Scripts/KarakterHareketleri/Carpma4.h"
#include "game/Scripts/KarakterHareketleri/Carpma5.h"
#include "game/Scripts/KarakterHareketleri/Fener.h"
#include "game/Scripts/KarakterHareketleri/FixedTouchField.h"
#include "game/Scripts/KarakterHareketleri/KameraAnim.h"
#include "game/Scripts/KarakterHareketleri/KameraMove.h"
#include "game/Scripts/KarakterHareketleri/MainAnimation.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/KarakterHareketleri/TouchKontroller.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh::game {

const std::vector<const ScriptType*>& scriptTypes() {
  // Built on the first call, which in turn calls each type(). Being local to the function, it does
  // not depend on the order in which other source files set up their globals. Later calls return
  // the same list.
  static const std::vector<const ScriptType*> table = {
      // clang-format off
      &Raycasthit::type(),
      &Kabuslar::type(),
      &Carpma::type(),
      &Carpma2::type(),
      &Carpma3::type(),
      &Carpma4::type(),
      &Carpma5::type(),
      &Fener::type(),
      &KameraAnim::type(),
      &KameraMove::type(),
      &PlayerMovement::type(),
      &FixedTouchField::type(),
      &TouchKontroller::type(),
      &KorkuTakip::type(),
      &KorkuTakip2::type(),
      &KorkuTakip3::type(),
      &KorkuTakip4::type(),
      &KorkuTakip5::type(),
      &KorkuTakip6::type(),
      &MainMenu::type(),
      &AutoReloadScene::type(),
      &KapiSes::type(),
      &KapiAnahtar::type(),
      &GameText::type(),
      &TextScript::type(),
      &MainAnimation::type(),
      &Captions::type(),
      // clang-format on
  };
  return table;
}

}  // namespace dh::game
