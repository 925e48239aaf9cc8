// The menu controller's table: every field under the game's name, in declaration order, and every
// button operation. The option buttons are registered from their tables, one row each.
#include <utility>

#include "game/Scripts/Diger/AutoReloadScene.h"
#include "game/Scripts/Diger/Kabuslar.h"
#include "game/Scripts/Diger/KapiSes.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "game/Scripts/Diger/MenuTables.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/KarakterHareketleri/Carpma.h"
#include "game/Scripts/KarakterHareketleri/Carpma2.h"
#include "game/Scripts/KarakterHareketleri/Carpma3.h"
#include "game/Scripts/KarakterHareketleri/Carpma4.h"
#include "game/Scripts/KarakterHareketleri/Carpma5.h"
#include "game/Scripts/KarakterHareketleri/PlayerMovement.h"
#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

// Pairs text names with pointers to the menu's members and member functions, collected in one
// builder and turned into a single ScriptType at the end. Fields go in first, with the chaser
// links added by a separate call partway through, then the plain button operations, then those
// generated from the option tables. A generated operation passes through a small template that
// picks its table row and hands it to the matching choose function, so a button's name, stored
// value and check mark all come from the same row.
const ScriptType& MainMenu::type() {
  // The lambda runs once, on the first call, because a function-local static is initialised only
  // once; later calls skip all registration and get the same object.
  static const ScriptType t = [] {
    // The builder is a named local because registration spans several statements, and the lambdas
    // below capture it by reference.
    ScriptTypeBuilder<MainMenu> b("MainMenu");
    b.field("TEXT", &MainMenu::TEXT)
        .field("ENG", &MainMenu::ENG)
        .field("TR", &MainMenu::TR)
        .field("DE", &MainMenu::DE)
        .field("ES", &MainMenu::ES)
        .field("FR", &MainMenu::FR)
        .field("PO", &MainMenu::PO)
        .field("PPWeb", &MainMenu::PPWeb)
        .field("ButonSes", &MainMenu::ButonSes)
        .field("UyanKork", &MainMenu::UyanKork)
        .field("Tik", &MainMenu::Tik)
        .field("Click", &MainMenu::Click)
        .field("KarakterAnim", &MainMenu::KarakterAnim)
        .field("CameraAnim", &MainMenu::CameraAnim)
        .field("SoundToggle1", &MainMenu::SoundToggle1)
        .field("SoundToggle2", &MainMenu::SoundToggle2)
        .field("AwayToggle", &MainMenu::AwayToggle)
        .field("AwayMark", &MainMenu::AwayMark)
        .field("CapNone", &MainMenu::CapNone)
        .field("Cap60", &MainMenu::Cap60)
        .field("Cap30", &MainMenu::Cap30)
        .field("LeftHandedToggle", &MainMenu::LeftHandedToggle)
        .field("LeftHandedMark", &MainMenu::LeftHandedMark)
        .field("Handed", &MainMenu::Handed)
        .field("StickSizeSlider", &MainMenu::StickSizeSlider)
        .field("StickOpacitySlider", &MainMenu::StickOpacitySlider)
        .field("StickParts", &MainMenu::StickParts)
        .field("toggle1", &MainMenu::toggle1)
        .field("toggle2", &MainMenu::toggle2)
        .field("toggle3", &MainMenu::toggle3)
        .field("toggle4", &MainMenu::toggle4)
        .field("toggle5", &MainMenu::toggle5)
        .field("toggle7", &MainMenu::toggle7)
        .field("toggle8", &MainMenu::toggle8)
        .field("toggle9", &MainMenu::toggle9)
        .field("toggle10", &MainMenu::toggle10)
        .field("toggle11", &MainMenu::toggle11)
        .field("toggle12", &MainMenu::toggle12)
        .field("toggle13", &MainMenu::toggle13)
        .field("toggle14", &MainMenu::toggle14)
        .field("İng", &MainMenu::Ing)
        .field("Tr", &MainMenu::Tr)
        .field("De", &MainMenu::De)
        .field("Es", &MainMenu::Es)
        .field("Fr", &MainMenu::Fr)
        .field("Po", &MainMenu::Po)
        .field("WarningButton", &MainMenu::WarningButton)
        .field("BacktoMenuButton", &MainMenu::BacktoMenuButton)
        .field("RewindButton", &MainMenu::RewindButton)
        .field("PauseButton", &MainMenu::PauseButton)
        .field("ContinueButton", &MainMenu::ContinueButton)
        .field("image", &MainMenu::image)
        .field("Zorluk", &MainMenu::Zorluk)
        .field("Ayarlar", &MainMenu::Ayarlar)
        .field("Kaliteİmg", &MainMenu::KaliteImg)
        .field("Soundİmg", &MainMenu::SoundImg)
        .field("Sensitivityİmg", &MainMenu::SensitivityImg)
        .field("PlayButonu", &MainMenu::PlayButonu)
        .field("OptionsButonu", &MainMenu::OptionsButonu)
        .field("ExitButonu", &MainMenu::ExitButonu)
        .field("PPButonu", &MainMenu::PPButonu)
        .field("PPNotice", &MainMenu::PPNotice)
        .field("İsim", &MainMenu::Isim)
        .field("Hikaye", &MainMenu::Hikaye)
        .field("Back", &MainMenu::Back)
        .field("Next", &MainMenu::Next)
        .field("Back2", &MainMenu::Back2)
        .field("Next2", &MainMenu::Next2)
        .field("Back3", &MainMenu::Back3)
        .field("Next3", &MainMenu::Next3)
        .field("Next4", &MainMenu::Next4)
        .field("PlayWarning", &MainMenu::PlayWarning)
        .field("KS", &MainMenu::KS)
        .field("kabuslar", &MainMenu::kabuslar)
        .field("raycasthit", &MainMenu::raycasthit)
        .field("PM", &MainMenu::PM)
        .field("autoreloadscene", &MainMenu::autoreloadscene);
    // This call takes the builder itself, so the chain stops here and resumes after it. Its place
    // between autoreloadscene and carpma is part of the field order.
    addChaserFields(b);
    // start() writes over several of these: findScripts() looks up the carpma scripts and
    // reloadScene again, and yukseklik is taken from the height of HikayeTransform, so a value set
    // earlier does not last.
    b.field("carpma", &MainMenu::carpma)
        .field("carpma2", &MainMenu::carpma2)
        .field("carpma3", &MainMenu::carpma3)
        .field("carpma4", &MainMenu::carpma4)
        .field("carpma5", &MainMenu::carpma5)
        .field("reloadScene", &MainMenu::reloadScene)
        .field("croshair", &MainMenu::croshair)
        .field("touchscren", &MainMenu::touchscren)
        .field("HikayeTransform", &MainMenu::HikayeTransform)
        .field("HikayeTransform2", &MainMenu::HikayeTransform2)
        .field("yukseklik", &MainMenu::yukseklik);

    // These operations take no arguments; the switches among them read their toggle when they run,
    // so the toggle must change first. AdjustStickSize and AdjustStickOpacity need a float and are
    // attached to their sliders in startHud() instead.
    b.op("GecButton2", &MainMenu::GecButton2)
        .op("GecButton3", &MainMenu::GecButton3)
        .op("GeriButton3", &MainMenu::GeriButton3)
        .op("GecButton4", &MainMenu::GecButton4)
        .op("StartButton", &MainMenu::StartButton)
        .op("OptionsButton", &MainMenu::OptionsButton)
        .op("GeriButton", &MainMenu::GeriButton)
        .op("GecButton", &MainMenu::GecButton)
        .op("GeriButton2", &MainMenu::GeriButton2)
        .op("Rewind", &MainMenu::Rewind)
        .op("PP", &MainMenu::PP)
        .op("SoundButon1", &MainMenu::SoundButon1)
        .op("SoundButon2", &MainMenu::SoundButon2)
        .op("PauseAwayButton", &MainMenu::PauseAwayButton)
        .op("FrameCapButton", &MainMenu::FrameCapButton)
        .op("LeftHandedButton", &MainMenu::LeftHandedButton)
        .op("PauseClick", &MainMenu::PauseClick)
        .op("ContinueClick", &MainMenu::ContinueClick)
        .op("BackToMenu", &MainMenu::BackToMenu)
        .op("WarningNo", &MainMenu::WarningNo)
        .op("WarningYes", &MainMenu::WarningYes)
        .op("ExitButton", &MainMenu::ExitButton)
        .op("Restart", &MainMenu::Restart);
    // One registered name per row, each calling the group's one function with its row.
    // clang-format off
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      (b.op(kQualities[R].operation, &MainMenu::pickQuality<R>), ...);
    }(std::make_index_sequence<std::size(kQualities)>{});
    // The row number is a template argument because an operation has no parameter to carry it.
    // With R = 2 this registers "Deutsch" with pickLanguage<2>, which passes kLanguages[2] to
    // chooseLanguage(): 2 is stored and the DE texts are shown.
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      (b.op(kLanguages[R].operation, &MainMenu::pickLanguage<R>), ...);
    }(std::make_index_sequence<std::size(kLanguages)>{});
    // R is the row's position, not its level: R = 2 registers "Normal", whose row holds level 3
    // and chaser speed 1.5. A row added to the table is registered here without further edits.
    [&]<std::size_t... R>(std::index_sequence<R...>) {
      (b.op(kDifficulties[R].operation, &MainMenu::pickDifficulty<R>), ...);
    }(std::make_index_sequence<std::size(kDifficulties)>{});
    // clang-format on
    return b.build();
  }();
  // The reference stays valid after the call because t has static storage.
  return t;
}

}  // namespace dh
