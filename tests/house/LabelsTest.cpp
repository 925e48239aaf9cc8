// The house's labels read right: every label keeps its letters inside its box, in each of the six
// languages, on a desktop window and on a landscape phone (a text too long for its widget is set
// smaller, never spilt); the lamp's switch buttons name what a press does.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/UiScene.h"
#include "tests/house/LoadedHouse.h"

namespace {

class Labels : public dh::test::LoadedHouse {};

TEST_F(Labels, NoGlyphFallsOutsideItsLabelInAnyLanguageOnDesktopOrPhone) {
  constexpr float kHair = 0.5f;  // reference units of rounding
  dh::Runtime& rt = sim->runtime();
  dh::UiScene& ui = sim->ui();
  int checked = 0;
  for (const char* language : {"English", "Turkce", "Deutsch", "Espanol", "Francais", "Portugues"}) {
    ASSERT_TRUE(sim->run(std::string("call MainMenu.") + language)) << language;
    for (const dh::Vec2 screen : {dh::Vec2(1280, 720), dh::Vec2(844, 390)}) {
      rt.setScreenSize(screen);
      ASSERT_TRUE(sim->run("frames 1"));  // the interface takes the screen's size
      for (const auto& node : ui.system().nodes()) {
        dh::ui::NodeLabel* label = node->text();
        if (!label || label->text().empty()) continue;
        const dh::Vec2 size = node->rect().size();
        const dh::Vec2 pivot = node->rect().pivotFraction() * size;
        bool inside = true;
        for (const dh::Glyph& g : label->relayout())
          for (const dh::Vec2 c : g.corners)
            if (g.visible && (c.x < -pivot.x - kHair || c.x > size.x - pivot.x + kHair || c.y < -pivot.y - kHair ||
                              c.y > size.y - pivot.y + kHair))
              inside = false;
        EXPECT_TRUE(inside) << language << " at " << screen.x << "x" << screen.y << ": \"" << label->text()
                            << "\" spills out of its " << size.x << "x" << size.y << " box";
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 6 * 2 * 80) << "the screens' labels were all looked at";
}

// The button shown while the lamp is on switches it off, and says so; the other one the other way round.
TEST_F(Labels, TheLampButtonsNameTheirAction) {
  const char* const cases[][3] = {{"English", "Light off", "Light on"},
                                  {"Turkce", "Işığı kapat", "Işığı aç"},
                                  {"Deutsch", "Licht aus", "Licht an"},
                                  {"Espanol", "Apagar luz", "Encender luz"},
                                  {"Francais", "Éteindre la lampe", "Allumer la lampe"},
                                  {"Portugues", "Apagar luz", "Acender luz"}};
  for (const auto& [language, whileOn, whileOff] : cases) {
    ASSERT_TRUE(sim->run(std::string("call MainMenu.") + language));
    EXPECT_EQ(sim->get("text:HUD/LightOn/Label"), whileOn) << language;
    EXPECT_EQ(sim->get("text:HUD/LightOff/Label"), whileOff) << language;
  }
}

}  // namespace
