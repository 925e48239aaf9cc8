#pragma once
// The texts of every label in the six languages the options offer, compiled in from
// scenes/texts/labels.json (entry i is label i, the text of MainMenu.TEXT[i]).
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "platform/Ref.h"

namespace dh {

// Languages in the order of the "Language" values: ENG, TR, DE, ES, FR, PO.
inline constexpr std::size_t kLanguageCount = 6;

struct LabelText {
  const char* id;
  std::array<const char*, kLanguageCount> text;
};

std::span<const LabelText> labelTexts();

// One language's table: the text of every label, in label order.
List<std::string> labelTable(std::size_t language);

}  // namespace dh
