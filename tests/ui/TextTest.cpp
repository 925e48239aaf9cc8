// Text labels: layout in the label's rectangle, mapping to the screen, and the colours that get drawn.
#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Utf8.h"
#include "tests/support/CaseName.h"

namespace dh::ui::test {
namespace {

using nlohmann::json;

struct TextTest : UiTest {
  Node& root = canvas();

  // A label whose rectangle's bottom-left corner is at the canvas's bottom-left corner.
  Node& label(const std::string& text, Vec2 size, json style = json::object()) {
    style["text"] = text;
    return add(root, {{"ui", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"size", {size.x, size.y}}}}, {"text", style}});
  }
  static std::vector<Glyph> layout(Node& n) {
    auto g = n.text()->relayout();
    return {g.begin(), g.end()};
  }
  // Label units per atlas pixel at this font size.
  static float unitsPerPixel(float size) { return size / Font::kBakeEm; }
  float advance(char32_t c, float size) const { return ui.font().glyph(c)->advance * unitsPerPixel(size); }
};

float left(const Glyph& g) { return g.corners[0].x; }
float right(const Glyph& g) { return g.corners[2].x; }
float bottom(const Glyph& g) { return g.corners[0].y; }
float top(const Glyph& g) { return g.corners[1].y; }

TEST_F(TextTest, EveryCharacterIsAGlyphAndSpacesAreNotVisible) {
  const auto glyphs = layout(label("Hello world", {800, 100}));
  ASSERT_EQ(glyphs.size(), 11u);
  EXPECT_EQ(std::count_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.visible; }), 10);
  EXPECT_FALSE(glyphs[5].visible);
  for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(left(glyphs[i]), left(glyphs[i - 1])) << i;
  // Non-ASCII letters of the game's languages are in the atlas, each one glyph.
  const auto turkish = layout(label("İsim ğüşı çö € …", {800, 100}));
  ASSERT_EQ(turkish.size(), decodeUtf8("İsim ğüşı çö € …").size());
  EXPECT_EQ(std::count_if(turkish.begin(), turkish.end(), [](const Glyph& g) { return !g.visible; }), 4);
  for (char32_t c : decodeUtf8("İsim ğüşı çö € … ’“”–—ßñ¿œãõ")) EXPECT_NE(ui.font().glyph(c), nullptr) << int(c);
}

// The atlas keeps only the rows the glyphs are packed in, and every glyph's texture rectangle still
// finds its own ink: all the ink there is lies inside the rectangles, which never overlap.
TEST_F(TextTest, TheAtlasIsAsTallAsItsGlyphsAndEachFindsItsInk) {
  const AtlasBitmap& atlas = ui.font().atlas();
  ASSERT_EQ(atlas.pixels.size(), std::size_t(atlas.width) * std::size_t(atlas.height));
  EXPECT_LT(atlas.height, Font::kAtlasSize / 2);
  struct Texels {
    int x0, y0, x1, y1;
  };
  std::vector<Texels> boxes;
  std::vector<char32_t> chars;
  for (char32_t c = 0x21; c < 0x180; ++c) chars.push_back(c);
  for (char32_t c : decodeUtf8("–—‘’‚“”„•…€\xEF\xBF\xBD")) chars.push_back(c);  // and U+FFFD
  int lowest = 0;
  for (char32_t c : chars) {
    const BakedGlyph* g = ui.font().glyph(c);
    if (!g) continue;
    const Texels t{
        int(std::lround(g->uvMin.x * float(atlas.width))), int(std::lround(g->uvMin.y * float(atlas.height))),
        int(std::lround(g->uvMax.x * float(atlas.width))), int(std::lround(g->uvMax.y * float(atlas.height)))};
    ASSERT_TRUE(t.x0 >= 0 && t.y0 >= 0 && t.x1 <= atlas.width && t.y1 <= atlas.height) << int(c);
    lowest = std::max(lowest, t.y1);
    if (t.x1 > t.x0 && t.y1 > t.y0) boxes.push_back(t);
  }
  EXPECT_GE(lowest, atlas.height - 3);  // the padding under the lowest glyph, and no more
  auto overlap = [](const Texels& a, const Texels& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) ASSERT_FALSE(overlap(boxes[i], boxes[j])) << i << " " << j;
  long inkInBoxes = 0, ink = 0;
  for (std::uint8_t p : atlas.pixels) ink += p;
  for (const Texels& t : boxes)
    for (int y = t.y0; y < t.y1; ++y)
      for (int x = t.x0; x < t.x1; ++x) inkInBoxes += atlas.pixels[std::size_t(y) * std::size_t(atlas.width) + x];
  EXPECT_GT(ink, 0);
  EXPECT_EQ(inkInBoxes, ink);
}

TEST_F(TextTest, WrapsAtTheLastSpaceThatFitsAndBreaksOverlongWords) {
  const float size = 36, a = advance('a', size), space = advance(' ', size);
  Node& words = label("aaa aaa aaa", {6 * a + space + 1, 300}, {{"size", size}});
  const auto g = layout(words);
  ASSERT_EQ(g.size(), 11u);
  EXPECT_EQ(words.text()->lineCount(), 2);
  for (int i : {1, 2, 4, 5, 6}) EXPECT_FLOAT_EQ(bottom(g[i]), bottom(g[0])) << i;
  for (int i = 8; i < 11; ++i) EXPECT_LT(bottom(g[i]), bottom(g[0])) << i;
  EXPECT_FLOAT_EQ(left(g[8]), left(g[0]));  // the next line starts at the left edge again
  for (const Glyph& glyph : g) {
    if (glyph.visible) {
      EXPECT_LE(right(glyph), 6 * a + space + 1);
    }
  }

  Node& longWord = label("aaaaaaaaaa", {4 * a + 0.5f, 300}, {{"size", size}});
  layout(longWord);
  EXPECT_EQ(longWord.text()->lineCount(), 3);

  Node& unwrapped = label("aaa aaa aaa", {2 * a, 300}, {{"size", size}, {"wrap", false}});
  layout(unwrapped);
  EXPECT_EQ(unwrapped.text()->lineCount(), 1);

  // 'H' stands on the baseline, so its bottom edge is the line's baseline.
  Node& breaks = label("H\nH\n\nH", {800, 300}, {{"size", size}});
  const auto b = layout(breaks);
  EXPECT_EQ(breaks.text()->lineCount(), 4);
  ASSERT_EQ(b.size(), 6u);
  EXPECT_FALSE(b[1].visible);
  EXPECT_FALSE(b[3].visible);
  const float lineHeight = (ui.font().ascent() + ui.font().descent() + ui.font().lineGap()) * unitsPerPixel(size);
  EXPECT_NEAR(bottom(b[0]) - bottom(b[2]), lineHeight, 1e-3f);
  EXPECT_NEAR(bottom(b[2]) - bottom(b[5]), 2 * lineHeight, 1e-3f);

  Node& spaced = label("H\nH", {800, 300}, {{"size", size}, {"lineSpacing", 1.5}});
  const auto sp = layout(spaced);
  EXPECT_NEAR(bottom(sp[0]) - bottom(sp[2]), 1.5f * lineHeight, 1e-3f);
}

struct AlignCase {
  const char* align;
  const char* valign;
  // Where the ink sits: the gaps to the left and right edges and to the top and bottom edges compared.
  enum Side { Low, Centre, High } horizontal, vertical;
};

const AlignCase kAlignCases[] = {
    {"left", "top", AlignCase::Low, AlignCase::High},     {"center", "middle", AlignCase::Centre, AlignCase::Centre},
    {"right", "bottom", AlignCase::High, AlignCase::Low}, {"right", "top", AlignCase::High, AlignCase::High},
    {"left", "bottom", AlignCase::Low, AlignCase::Low},
};

class TextAlign : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

// The gaps between the ink and the rectangle's edges, in label units: left, right, bottom, top.
std::array<float, 4> gaps(const std::vector<Glyph>& g, const Rect& box) {
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const Glyph& glyph : g) {
    if (!glyph.visible) continue;
    x0 = std::min(x0, left(glyph)), x1 = std::max(x1, right(glyph));
    y0 = std::min(y0, bottom(glyph)), y1 = std::max(y1, top(glyph));
  }
  return {x0 - box.min.x, box.max.x - x1, y0 - box.min.y, box.max.y - y1};
}

void expectSide(AlignCase::Side side, float lowGap, float highGap, float size) {
  switch (side) {
    case AlignCase::Low:
      EXPECT_LT(lowGap, 0.25f * size);
      EXPECT_GT(highGap, size);
      break;
    case AlignCase::High:
      EXPECT_LT(highGap, 0.25f * size);
      EXPECT_GT(lowGap, size);
      break;
    case AlignCase::Centre: EXPECT_NEAR(lowGap, highGap, 0.25f * size); break;
  }
}

TEST_P(TextAlign, InkSitsWhereAligned) {
  const AlignCase& c = GetParam();
  const float size = 40;
  // Pivot in the middle: local coordinates run from -half to +half.
  Node& n = add(root, {{"ui", {{"size", {600, 300}}}},
                       {"text", {{"text", "HIH\nHH"}, {"size", size}, {"align", c.align}, {"valign", c.valign}}}});
  const auto g = layout(n);
  const auto [l, r, b, t] = gaps(g, {{-300, -150}, {300, 150}});
  SCOPED_TRACE(testing::Message() << c.align << " " << c.valign << ": " << l << " " << r << " " << b << " " << t);
  EXPECT_GE(std::min({l, r, b, t}), 0);
  expectSide(c.horizontal, l, r, size);
  expectSide(c.vertical, b, t, size);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlign, ::testing::ValuesIn(kAlignCases), [](const auto& info) {
  return dh::test::caseName(std::string(info.param.align) + " " + info.param.valign);
});

TEST_F(TextTest, CentredLinesAreCentredOneByOne) {
  const auto g = layout(label("HHHH\nHH", {800, 300}, {{"align", "center"}}));
  const float first = (left(g[0]) + right(g[3])) / 2, second = (left(g[5]) + right(g[6])) / 2;
  EXPECT_NEAR(first, 400, 1);
  EXPECT_NEAR(second, 400, 1);
}

TEST_F(TextTest, GlyphsScaleWithTheFontSize) {
  const auto small = layout(label("Hg", {800, 300}, {{"size", 30}}));
  const auto large = layout(label("Hg", {800, 300}, {{"size", 60}}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(right(large[i]) - left(large[i]), 2 * (right(small[i]) - left(small[i])), 1e-3f);
    EXPECT_NEAR(top(large[i]) - bottom(large[i]), 2 * (top(small[i]) - bottom(small[i])), 1e-3f);
  }
  EXPECT_NEAR(left(large[1]) - left(large[0]), 2 * (left(small[1]) - left(small[0])), 1e-3f);
  EXPECT_LT(bottom(small[1]), bottom(small[0]));  // g hangs below the baseline H stands on
}

TEST_F(TextTest, CornersStayLocalAndMoveOnScreenWithTheRect) {
  ui.setScreenSize({960, 540});  // scale 0.5
  Node& n = label("Move me", {600, 100});
  const auto before = layout(n);
  const Vec2 screenBefore = n.text()->toScreen(before[0].corners[0]);
  n.rect().setAnchoredPosition({100, 50});
  const auto after = layout(n);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(after[i].corners[c], before[i].corners[c]);
  const Vec2 screenAfter = n.text()->toScreen(after[0].corners[0]);
  EXPECT_NEAR(screenAfter.x - screenBefore.x, 50, 1e-3f);
  EXPECT_NEAR(screenAfter.y - screenBefore.y, 25, 1e-3f);
  // Local coordinates are relative to the pivot: the rectangle's bottom-left corner here.
  EXPECT_EQ(n.text()->toScreen({0, 0}), Vec2(50, 25));
  EXPECT_EQ(n.text()->toScreen({200, 100}), Vec2(150, 75));
}

// The story text fades as it rises: on a 1080-pixel screen its fade band runs from 607.5 to 810 pixels.
// A three-line label with 101.25 pixels between its lines, scrolled up until its last line stands at
// 607.5, has its lines' bottom edges at 810, 708.75 and 607.5 pixels.
TEST_F(TextTest, ScrolledLinesReachTheFadeHeights) {
  System scaled{gameFont()};
  scaled.setScreenSize({1920, 1080});
  Node& c = scaled.createNode(nullptr, {{"canvas", {{"width", 1280}, {"height", 720}}}});  // scale 1.5
  const float size = 40, k = unitsPerPixel(size);
  const float naturalLine = (ui.font().ascent() + ui.font().descent() + ui.font().lineGap()) * k;
  const float lineSpacing = 101.25f / 1.5f / naturalLine;
  Node& story = scaled.createNode(
      &c, {{"ui", {{"anchor", {0.5, 0}}, {"pivot", {0.5, 0}}, {"size", {800, 400}}}},
           {"text", {{"text", "H\nH\nH"}, {"size", size}, {"valign", "bottom"}, {"lineSpacing", lineSpacing}}}});
  auto glyphs = story.text()->relayout();
  ASSERT_EQ(glyphs.size(), 5u);
  // Bottom alignment: the last line's descent rests on the rectangle's bottom edge.
  EXPECT_NEAR(story.text()->toScreen(glyphs[4].corners[0]).y, ui.font().descent() * k * 1.5f, 1e-3f);

  const float scroll = (607.5f - story.text()->toScreen(glyphs[4].corners[0]).y) / 1.5f;
  story.rect().setAnchoredPosition(story.rect().anchoredPosition() + Vec2(0, scroll));
  glyphs = story.text()->relayout();
  const float want[] = {810, 708.75f, 607.5f};
  for (std::size_t line = 0; line < 3; ++line) {
    const Glyph& g = glyphs[2 * line];
    ASSERT_TRUE(g.visible);
    EXPECT_NEAR(story.text()->toScreen(g.corners[0]).y, want[line], 1e-3f) << line;
    EXPECT_NEAR(story.text()->toScreen(g.corners[3]).y, want[line], 1e-3f) << line;
  }
}

TEST_F(TextTest, CommittedColoursAreDrawnUntilTheNextLayout) {
  Node& n = label("Fade", {400, 100}, {{"color", {1, 0.5, 0, 1}}});
  const auto drawnAlpha = [&] {
    std::vector<int> alpha;
    for (const GlyphQuad& q : ui.buildDrawList({1920, 1080}).glyphs) alpha.push_back(q.colors[0][3]);
    return alpha;
  };
  auto glyphs = n.text()->relayout();
  for (const Glyph& g : glyphs) {
    const std::array<std::uint8_t, 4> orange{255, 128, 0, 255};
    for (const auto& v : g.colors) EXPECT_EQ(v, orange);
  }
  for (auto& v : glyphs[1].colors) v[3] = 127;
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 255, 255, 255})) << "written but not committed";
  n.text()->commitColors();
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 127, 255, 255}));
  n.rect().setAnchoredPosition({0, 30});  // scrolling keeps the layout and the committed colours
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 127, 255, 255}));
  glyphs = n.text()->relayout();
  EXPECT_EQ(glyphs[1].colors[0][3], 255);
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 255, 255, 255}));

  for (auto& v : glyphs[2].colors) v[3] = 0;
  n.text()->commitColors();
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 255, 255})) << "fully transparent glyphs are left out";
  n.text()->setText("Faded");  // a new text is laid out afresh before it is drawn
  EXPECT_EQ(drawnAlpha(), (std::vector<int>{255, 255, 255, 255, 255}));
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(decodeUtf8("aİı€"), (std::vector<char32_t>{'a', 0x130, 0x131, 0x20AC}));
  EXPECT_EQ(decodeUtf8("a\xC3"), (std::vector<char32_t>{'a', 0xFFFD}));
  EXPECT_EQ(decodeUtf8("\xC0\xAF"
                       "b"),
            (std::vector<char32_t>{0xFFFD, 'b'}));  // overlong '/'
  EXPECT_EQ(decodeUtf8("\xFFz"), (std::vector<char32_t>{0xFFFD, 'z'}));
  EXPECT_EQ(decodeUtf8("\xE2\x82z"), (std::vector<char32_t>{0xFFFD, 'z'}));
}

}  // namespace
}  // namespace dh::ui::test
