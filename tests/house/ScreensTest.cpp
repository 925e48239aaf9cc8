// The house's screens: every widget field the scripts use refers to an object, every label of the
// menu's language tables is there and starts in English, and the hint panels type themselves out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/FigurePoses.h"
#include "game/Texts/LabelTexts.h"
#include "tests/house/LoadedHouse.h"

namespace {

// The suite shares one loaded scene, so a test that uses `sim` should only read from it. One that
// presses buttons, switches objects or runs frames builds its own Sim, or its changes would leak
// into the tests after it.
class HouseScreens : public dh::test::LoadedHouse {};

// A field that refers to nothing answers with an empty string, while a hidden widget still answers
// "false". The check therefore passes for panels that start out hidden.
TEST_F(HouseScreens, EveryWidgetFieldRefersToAnObject) {
  // clang-format off
  const char* fields[] = {
      "Raycasthit.crosshair", "Raycasthit.el", "Raycasthit.Joystick", "Raycasthit.touchscreen", "Raycasthit.Joy",
      "Raycasthit.Han", "Raycasthit.Otur", "Raycasthit.Kalk", "Raycasthit.DeadTime", "Raycasthit.Missions",
      "Raycasthit.Anahtarİmg", "Raycasthit.TopBelge", "Raycasthit.MissionBelge", "Raycasthit.TopPara",
      "Raycasthit.Missionpara", "Raycasthit.BelgeSay", "Raycasthit.ParaSay", "Raycasthit.SariButon",
      "Raycasthit.KirmiziButon", "Raycasthit.YesilButon", "Raycasthit.SariText", "Raycasthit.KirmiziText",
      "Raycasthit.YesilText", "Raycasthit.sarigerisayim", "Raycasthit.kirmizigerisayim",
      "Raycasthit.yesilgerisayim", "Raycasthit.sarigor", "Raycasthit.kirmizigor", "Raycasthit.yesilgor",
      "Raycasthit.FenerAButton", "Raycasthit.FenerKButton", "Raycasthit.DeadText", "Raycasthit.KaraEkran",
      "Raycasthit.Ekran", "Raycasthit.YouDead", "Raycasthit.KovaİMG", "Raycasthit.Yataktext",
      "Raycasthit.Gerisayim", "Raycasthit.Horrormetre", "MainMenu.SoundToggle1", "MainMenu.SoundToggle2",
      "MainMenu.toggle1", "MainMenu.toggle5", "MainMenu.toggle7", "MainMenu.toggle8", "MainMenu.toggle9",
      "MainMenu.toggle14", "MainMenu.İng", "MainMenu.Po", "MainMenu.WarningButton", "MainMenu.BacktoMenuButton",
      "MainMenu.RewindButton", "MainMenu.PauseButton", "MainMenu.ContinueButton", "MainMenu.image",
      "MainMenu.Zorluk", "MainMenu.Ayarlar", "MainMenu.Kaliteİmg", "MainMenu.Soundİmg", "MainMenu.Sensitivityİmg",
      "MainMenu.PlayButonu", "MainMenu.OptionsButonu", "MainMenu.ExitButonu", "MainMenu.PPButonu", "MainMenu.İsim",
      "MainMenu.Hikaye", "MainMenu.Back", "MainMenu.Next", "MainMenu.Back2", "MainMenu.Next2", "MainMenu.Back3",
      "MainMenu.Next3", "MainMenu.Next4", "MainMenu.PlayWarning", "MainMenu.croshair", "MainMenu.touchscren",
      "MainMenu.HikayeTransform", "MainMenu.HikayeTransform2", "KameraAnim.DownButton", "KameraAnim.UpButton",
      "KameraMove.SSlider", "PlayerMovement.joystick", "TouchKontroller._FixedTouchField",
  };
  // clang-format on
  for (const char* f : fields) EXPECT_NE(sim->get(std::string("active:") + f), "") << f;
}

// The scene's TEXT array and labelTexts() are matched by index alone, so a label inserted in one
// must go into the same place in the other. The lengths are asserted first because the loop relies
// on both having the same count. Column 0 of a label's texts is the English one.
TEST_F(HouseScreens, EveryLabelIsWiredAndStartsInEnglish) {
  const auto labels = dh::labelTexts();
  ASSERT_EQ(sim->get("len:MainMenu.TEXT"), std::to_string(labels.size()));
  for (size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(sim->get("text:MainMenu.TEXT[" + std::to_string(i) + "]"), labels[i].text[0]) << labels[i].id;
}

// Reads the resting state from the shared scene, then shows a panel in a scene of its own, since
// typing and closing change it.
TEST_F(HouseScreens, HintPanelsStartHiddenTypeTheirTextAndCloseThemselves) {
  ASSERT_EQ(sim->get("len:Raycasthit.Tanitim"), "8");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sim->get("active:Raycasthit.Tanitim[" + std::to_string(i) + "]"), "false") << i;

  dh::Sim fresh(DH_SOURCE_DIR "/scenes/house.json");
  std::string wake;  // panel 7's text
  // If no label has this id, wake stays empty and the length comparison below fails, so a renamed
  // id can't slip through.
  for (const auto& l : dh::labelTexts())
    if (std::string(l.id) == "hint.wake") wake = l.text[0];
  // Six frames of 0.1 are long enough for some letters and too short for all of them. What is
  // typed must be a proper beginning of the full text, compared byte by byte.
  ASSERT_TRUE(fresh.run("load\nset active:Raycasthit.Tanitim[7] true\nframes 6 0.1"));
  const std::string typed = fresh.get("text:HUD/Hints/Wake/Text");
  EXPECT_FALSE(typed.empty());
  EXPECT_LT(typed.size(), wake.size());
  EXPECT_EQ(wake.compare(0, typed.size(), typed), 0) << typed;
  // Another 80 frames of 0.1 let the typing finish and the panel close itself. The label keeps its
  // text while hidden, so the whole of it can still be read afterwards.
  ASSERT_TRUE(fresh.run("frames 80 0.1\nexpect active:Raycasthit.Tanitim[7] == false"));
  EXPECT_EQ(fresh.get("text:HUD/Hints/Wake/Text"), wake);
}

// The main menu's figure stands in the menu's view and idles through its clips one after another; it
// goes with the view when a game starts.
TEST(HouseMenuFigure, IdlesInTheMenusViewUntilAGameStarts) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("pref int Giris 1\nload\nframes 1"));
  const dh::Object& view = *sim.runtime().findObject("MenuCamera");
  const dh::Object& figure = *sim.runtime().findObject("MenuCamera/MenuFigureStand/MenuFigure");
  // The dot product of two unit vectors is the cosine of the angle between them, and it grows as
  // the angle shrinks. Above cos 25°, about 0.906, the figure stands less than 25° off the middle
  // of the view.
  const dh::Vec3 toFigure = glm::normalize(figure.position() - view.position());
  EXPECT_GT(glm::dot(toFigure, view.forward()), std::cos(glm::radians(25.0f))) << "within the view";
  // A monster of the house's, drawn as theirs are: one mesh of parts on each posed joint, nothing else.
  EXPECT_TRUE(figure.pose.has_value());
  std::set<std::string> drawn, joints;
  for (int j = 0; j < dh::FigurePoses::kJoints; ++j)
    joints.insert(dh::FigurePoses::jointName(dh::FigurePoses::Joint(j)));
  // Visits the figure and everything below it with a stack instead of recursion. The order doesn't
  // matter, as the names end up in a set.
  std::vector<const dh::Object*> below{&figure};
  while (!below.empty()) {
    const dh::Object* o = below.back();
    below.pop_back();
    if (o->mesh) {
      drawn.insert(o->name());
      EXPECT_TRUE(o->mesh->parts) << o->name();
    }
    below.insert(below.end(), o->children().begin(), o->children().end());
  }
  // Equal sets rule out both a joint with no mesh and a mesh on something that is no joint.
  EXPECT_EQ(drawn, joints);
  std::set<std::string> played;
  // Samples the state after each of 1200 frames. The set keeps each state once, so its size tells
  // how many different clips were seen.
  for (int f = 0; f < 20 * 60; ++f) {
    ASSERT_TRUE(sim.run("frames 1"));
    played.insert(sim.get("state:MenuCamera/MenuFigureStand/MenuFigure"));
  }
  EXPECT_GE(played.size(), 3u);
  // The figure hangs below MenuCamera, so switching that off takes the figure with it.
  ASSERT_TRUE(
      sim.run("press Menu/Play\npress Menu/Difficulty/Levels/Normal\npress Menu/Next\nframes 60\n"
              "press Menu/Story/Start\nexpect active:MenuCamera == false"));
}

}  // namespace
