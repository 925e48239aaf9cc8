#pragma once
// The labels' typeface: a TrueType file baked once into a glyph atlas covering the game's six languages.
#include <string>
#include <unordered_map>

#include "engine/ui/DrawList.h"
#include "platform/Math.h"

namespace dh::ui {

// A baked character. Offsets are atlas pixels at the bake size from the pen on the baseline, y downwards
// as the bitmap goes; texture coordinates as in GlyphQuad.
struct BakedGlyph {
  Vec2 offsetMin{}, offsetMax{};
  Vec2 uvMin{}, uvMax{};
  float advance = 0;
};

// The labels' font, relative to the game's data folder.
inline constexpr const char* kFontFile = "assets/fonts/DejaVuSans.ttf";

class Font {
 public:
  // The em size the atlas is baked at, in atlas pixels; labels scale from it to their own size.
  static constexpr float kBakeEm = 48;
  // The side of the square the glyphs are packed in; the atlas is as wide and only as tall as they need.
  static constexpr int kAtlasSize = 1024;

  // Throws std::runtime_error when the file cannot be read, is no font, or the atlas overflows.
  explicit Font(const std::string& ttfPath);

  // nullptr for a character outside the baked set.
  const BakedGlyph* glyph(char32_t cp) const;
  // Vertical metrics in atlas pixels at the bake size: ascent above the baseline (positive), descent
  // below it (positive), and the gap between one line's descent and the next one's ascent.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  const AtlasBitmap& atlas() const { return atlas_; }

 private:
  std::unordered_map<char32_t, BakedGlyph> glyphs_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  AtlasBitmap atlas_;
};

}  // namespace dh::ui
