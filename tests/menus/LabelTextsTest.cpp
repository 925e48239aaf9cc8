// The compiled-in label texts are the texts of scenes/texts/labels.json, character for character, and
// the menu's six language tables come from them unless the scene gives its own.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "tests/menus/MenuSim.h"

namespace dh::test {
namespace {

TEST(LabelTexts, AreTheAuthoredTexts) {
  std::ifstream in(DH_SOURCE_DIR "/scenes/texts/labels.json");
  const nlohmann::json labels = nlohmann::json::parse(in);
  ASSERT_EQ(labelTexts().size(), labels.size());
  const char* languages[] = {"ENG", "TR", "DE", "ES", "FR", "PO"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labelTexts()[i].id, labels[i]["id"].get<std::string>());
    for (std::size_t l = 0; l < kLanguageCount; ++l)
      EXPECT_EQ(labelTexts()[i].text[l], labels[i][languages[l]].get<std::string>()) << labels[i]["id"] << languages[l];
  }
}

TEST(LabelTexts, FillTheMenusTables) {
  MenuSim sim;
  ASSERT_TRUE(sim.loadWith({{"Giris", 1}}));
  EXPECT_EQ(sim.get("len:MainMenu.TR"), std::to_string(labelTexts().size()));
  EXPECT_EQ(sim.get("MainMenu.TR[3]"), "Çıkış");
  EXPECT_EQ(sim.get("MainMenu.PO[1]"), "Jogar");
  // The stories are whole, paragraphs and all.
  const std::size_t intro = std::find_if(labelTexts().begin(), labelTexts().end(),
                                         [](const LabelText& t) { return std::string(t.id) == "story.intro"; }) -
                            labelTexts().begin();
  EXPECT_EQ(sim.get("MainMenu.DE[" + std::to_string(intro) + "]"), labelTexts()[intro].text[2]);
  EXPECT_NE(std::string(labelTexts()[intro].text[2]).find("\n\n"), std::string::npos);
}

// Each language's two stories on their pages, every character drawn with its own glyph of the game's
// font (none falls back to the missing-glyph box).
TEST(LabelTexts, StoriesShowNoMissingGlyphs) {
  const ui::Font font(std::string(DH_SOURCE_DIR) + "/" + ui::kFontFile);
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    MenuSim sim;
    ASSERT_TRUE(sim.loadWith({{"Giris", 1}, {"Language", language}}));
    for (const auto& [page, id] :
         {std::pair{"Canvas/Menu/Story/Text", "story.intro"}, std::pair{"Canvas/Ending/Text", "story.ending"}}) {
      const std::string shown = sim.get(std::string("text:") + page);
      const auto label = std::find_if(labelTexts().begin(), labelTexts().end(),
                                      [&, id = id](const LabelText& t) { return std::string(t.id) == id; });
      ASSERT_NE(label, labelTexts().end());
      EXPECT_EQ(shown, label->text[language]) << id << " in language " << language;
      for (const char32_t cp : ui::decodeUtf8(shown))
        if (cp != '\n') {
          EXPECT_NE(font.glyph(cp), nullptr)
              << id << " in language " << language << ": U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
  }
}

}  // namespace
}  // namespace dh::test
