#pragma once
// Lays a label's characters out in its rectangle: lines broken at `\n` and, when wrapping, at the last
// space that keeps the line inside the width (a word longer than the width is broken where it overflows).
// A text that would still spill out of the rectangle is set smaller until it fits (down to half its size).
#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"

namespace dh::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 36;  // em size in the label's units
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wrap = true;
  float lineSpacing = 1;  // times the font's own line height
};

// One character of the text, in the order of the code points. Spaces, line breaks and characters with no
// ink are not visible; they still get a box (their advance, ascent to descent) for completeness.
struct PlacedGlyph {
  bool visible = false;
  std::array<Vec2, 4> corners{};  // bottom-left, top-left, top-right, bottom-right
  std::array<Vec2, 4> uv{};
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  int lines = 0;
};

// `box` is the label's rectangle in its own units; corners come out in the same units, y upwards.
TextLayout layoutText(const Font& font, std::u32string_view text, const TextStyle& style, Rect box);

}  // namespace dh::ui
