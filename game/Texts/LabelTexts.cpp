/*
 * Copies one language's texts out of the compiled-in labels; language must be below
 * kLanguageCount.
 */
#include "game/Texts/LabelTexts.h"

namespace dh {

List<std::string> labelTable(std::size_t language) {
  List<std::string> table(labelTexts().size());
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = labelTexts()[i].text[language];
  return table;
}

}  // namespace dh
