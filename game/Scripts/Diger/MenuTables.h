#pragma once
// The choices the options offer, one row per value in the order the buttons stand: quality presets,
// languages and difficulty levels, each with its check mark. The difficulty rows also carry what the
// exit door asks for a win at that level.
#include <cstddef>

#include "game/Scripts/Diger/MainMenu.h"

namespace dh {

struct QualityRow {
  int level;  // "Quality", the platform's preset index
  const char* operation;
  Ref<SceneObject> MainMenu::*mark;
};

inline constexpr QualityRow kQualities[] = {
    {0, "VeryLowButton", &MainMenu::toggle1},  {1, "LowButton", &MainMenu::toggle2},
    {2, "DefaultButton", &MainMenu::toggle3},  {3, "HighButton", &MainMenu::toggle4},
    {4, "VeryHighButton", &MainMenu::toggle5},
};

struct LanguageRow {
  int value;  // "Language"
  const char* operation;
  Ref<SceneObject> MainMenu::*mark;
  List<std::string> MainMenu::*texts;
};

inline constexpr LanguageRow kLanguages[] = {
    {0, "English", &MainMenu::Ing, &MainMenu::ENG}, {1, "Turkce", &MainMenu::Tr, &MainMenu::TR},
    {2, "Deutsch", &MainMenu::De, &MainMenu::DE},   {3, "Espanol", &MainMenu::Es, &MainMenu::ES},
    {4, "Francais", &MainMenu::Fr, &MainMenu::FR},  {5, "Portugues", &MainMenu::Po, &MainMenu::PO},
};

struct DifficultyRow {
  int level;  // "Zorluk"
  const char* operation;
  float chaserSpeed;
  Ref<SceneObject> MainMenu::*mark;
  // Needed to win: at least this many documents and money bags, or exactly this many when `exact`.
  int documents;
  int moneyBags;
  bool exact;
};

inline constexpr int kDefaultDifficulty = 3;

inline constexpr DifficultyRow kDifficulties[] = {
    {1, "VeryEasy", 0.9f, &MainMenu::toggle9, 12, 3, false},
    {2, "Easy", 1.2f, &MainMenu::toggle10, 15, 4, false},
    {3, "Normal", 1.5f, &MainMenu::toggle11, 18, 5, false},
    {4, "Difficult", 1.8f, &MainMenu::toggle12, 21, 6, false},
    {5, "VeryDifficult", 2.1f, &MainMenu::toggle13, 25, 8, false},
    {6, "İmpossible", 2.4f, &MainMenu::toggle14, 30, 10, true},
};

// The row of a stored value, or nullptr when the value is none of the table's.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], int value, int Row::*key) {
  for (const Row& r : table)
    if (r.*key == value) return &r;
  return nullptr;
}

inline bool meetsWinNeeds(const DifficultyRow& row, int documents, int moneyBags) {
  return row.exact ? documents == row.documents && moneyBags == row.moneyBags
                   : documents >= row.documents && moneyBags >= row.moneyBags;
}

template <std::size_t Row>
void MainMenu::pickQuality() {
  chooseQuality(kQualities[Row]);
}
template <std::size_t Row>
void MainMenu::pickLanguage() {
  chooseLanguage(kLanguages[Row]);
}
template <std::size_t Row>
void MainMenu::pickDifficulty() {
  chooseDifficulty(kDifficulties[Row]);
}

}  // namespace dh

namespace dh {

// Shows the chosen row's check mark and hides the others of its group.
template <class Row, std::size_t N>
void showMark(MainMenu& menu, const Row (&table)[N], const Row& chosen) {
  (menu.*chosen.mark)->setActive(true);
  for (const Row& r : table)
    if (&r != &chosen) (menu.*r.mark)->setActive(false);
}

}  // namespace dh
