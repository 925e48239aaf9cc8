// The compiled-in label texts are the texts of scenes/texts/labels.json, character for character, and
// the menu's six language tables come from them unless the scene gives its own.
#include <fstream>
#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace dh::test
