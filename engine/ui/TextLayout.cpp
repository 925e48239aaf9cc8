#include "engine/ui/TextLayout.h"

#include <utility>

namespace dh::ui {

namespace {

constexpr char32_t kMissing = 0xFFFD;

bool breaksLine(char32_t c) { return c == ' ' || c == '\t'; }

struct Line {
  std::size_t begin, end;  // code point indices, end exclusive
};

class Layouter {
 public:
  Layouter(const Font& font, std::u32string_view text, const TextStyle& style)
      : font_(font), text_(text), style_(style), k_(style.size / Font::kBakeEm) {}

  const BakedGlyph& glyph(char32_t c) const {
    static const BakedGlyph none{};
    if (c == '\n' || c == '\r') return none;
    if (c == '\t') c = ' ';
    if (const BakedGlyph* g = font_.glyph(c)) return *g;
    const BakedGlyph* missing = font_.glyph(kMissing);
    return missing ? *missing : none;
  }
  float advance(char32_t c) const { return glyph(c).advance * k_; }

  std::vector<Line> breakLines(float width) const {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;  // index after the latest breaking space of this line; `start` when none
    float x = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char32_t c = text_[i];
      if (c == '\n') {
        lines.push_back({start, i + 1});
        start = lastSpace = i + 1;
        x = 0;
        continue;
      }
      if (breaksLine(c)) {
        x += advance(c);
        lastSpace = i + 1;
        continue;
      }
      if (style_.wrap && i > start && x + advance(c) > width) {
        const std::size_t at = lastSpace > start ? lastSpace : i;
        lines.push_back({start, at});
        start = lastSpace = at;
        x = 0;
        for (std::size_t j = start; j < i; ++j) x += advance(text_[j]);
      }
      x += advance(c);
    }
    lines.push_back({start, text_.size()});
    return lines;
  }

  // The width the line's ink runs over: trailing spaces and the line break do not count.
  float lineWidth(Line line) const {
    std::size_t end = line.end;
    while (end > line.begin && (breaksLine(text_[end - 1]) || text_[end - 1] == '\n')) --end;
    float w = 0;
    for (std::size_t i = line.begin; i < end; ++i) w += advance(text_[i]);
    return w;
  }

  TextLayout place(Rect box) const {
    const std::vector<Line> lines = breakLines(box.size().x);
    const float ascent = font_.ascent() * k_, descent = font_.descent() * k_;
    const float lineHeight = (font_.ascent() + font_.descent() + font_.lineGap()) * k_ * style_.lineSpacing;
    const float blockHeight = ascent + descent + float(lines.size() - 1) * lineHeight;
    float baseline = 0;
    switch (style_.valign) {
      case VAlign::Top: baseline = box.max.y - ascent; break;
      case VAlign::Middle: baseline = box.center().y + blockHeight * 0.5f - ascent; break;
      case VAlign::Bottom: baseline = box.min.y + blockHeight - ascent; break;
    }

    TextLayout out;
    out.lines = int(lines.size());
    out.glyphs.reserve(text_.size());
    for (const Line& line : lines) {
      const float w = lineWidth(line);
      float pen = style_.align == HAlign::Left     ? box.min.x
                  : style_.align == HAlign::Center ? box.center().x - w * 0.5f
                                                   : box.max.x - w;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        out.glyphs.push_back(placeOne(text_[i], pen, baseline, ascent, descent));
        pen += advance(text_[i]);
      }
      baseline -= lineHeight;
    }
    return out;
  }

 private:
  PlacedGlyph placeOne(char32_t c, float pen, float baseline, float ascent, float descent) const {
    const BakedGlyph& g = glyph(c);
    PlacedGlyph p;
    p.visible = !breaksLine(c) && c != '\n' && g.offsetMax.x > g.offsetMin.x && g.offsetMax.y > g.offsetMin.y;
    float x0 = pen, x1 = pen + g.advance * k_, top = baseline + ascent, bottom = baseline - descent;
    if (p.visible) {
      // The bitmap's offsets run downwards from the baseline.
      x0 = pen + g.offsetMin.x * k_;
      x1 = pen + g.offsetMax.x * k_;
      top = baseline - g.offsetMin.y * k_;
      bottom = baseline - g.offsetMax.y * k_;
    }
    p.corners = {Vec2(x0, bottom), Vec2(x0, top), Vec2(x1, top), Vec2(x1, bottom)};
    p.uv = {Vec2(g.uvMin.x, g.uvMax.y), g.uvMin, Vec2(g.uvMax.x, g.uvMin.y), g.uvMax};
    return p;
  }

  const Font& font_;
  std::u32string_view text_;
  const TextStyle& style_;
  float k_;  // label units per atlas pixel
};

// Every visible glyph lies inside the box, give or take a hair of rounding.
bool fits(const TextLayout& layout, Rect box) {
  constexpr float kHair = 0.5f;
  for (const PlacedGlyph& g : layout.glyphs)
    if (g.visible)
      for (const Vec2 c : g.corners)
        if (c.x < box.min.x - kHair || c.x > box.max.x + kHair || c.y < box.min.y - kHair || c.y > box.max.y + kHair)
          return false;
  return true;
}

}  // namespace

TextLayout layoutText(const Font& font, std::u32string_view text, const TextStyle& style, Rect box) {
  // A text too long for its box (a longer language's label, a narrower screen) is set smaller, step by
  // step, until it fits; below half its size it would no longer read, so it stops there.
  constexpr float kStep = 0.94f, kSmallest = 0.5f;
  TextStyle fitted = style;
  TextLayout out = Layouter(font, text, fitted).place(box);
  while (!fits(out, box) && fitted.size * kStep >= style.size * kSmallest) {
    fitted.size *= kStep;
    out = Layouter(font, text, fitted).place(box);
  }
  return out;
}

}  // namespace dh::ui
