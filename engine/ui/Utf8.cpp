/*
 * Decodes one sequence at a time: the lead byte sets the length and the lowest allowed value, each
 * continuation byte adds six bits, and the result is checked before it is kept.
 */
#include "engine/ui/Utf8.h"

namespace dh::ui {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // the smallest code point this length may carry (rejects overlong forms)
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
      extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (; j <= i + extra; ++j) {
      if (j >= text.size() || !isContinuation(static_cast<unsigned char>(text[j]))) break;
      cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // Rejects cut-off sequences, overlong forms (C0 80 gives 0, below 0x80), values past the
    // Unicode range and surrogates.
    if (j != i + extra + 1 || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Resumes at the byte that ended the sequence, so E2 41 gives U+FFFD and then 'A'.
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return out;
}

}  // namespace dh::ui
