// The UI drawn over the 3-D view: each shape inside its rectangle, text from the font atlas in its
// vertex colours, and the draw order.
#include <memory>

#include "OffscreenFixture.h"
#include "engine/render/UiPass.h"
#include "engine/ui/System.h"

namespace dh::testing {
namespace {

// The UI screen and the rendered image share this size, so one UI pixel is one image pixel and
// only the row order differs.
constexpr int kW = 200, kH = 100;

// Puts all the quads into one batch, counted here: a test that adds a shape to the list afterwards
// must raise that batch's count too.
ui::DrawList shapes(std::initializer_list<ui::ShapeQuad> quads) {
  ui::DrawList list;
  list.screen = {kW, kH};
  list.shapes = quads;
  list.batches.push_back({ui::DrawBatch::Kind::Shapes, 0, list.shapes.size()});
  return list;
}

class UiDrawTest : public OffscreenTest {
 protected:
  PixelImage draw(const ui::DrawList& list) { return render(darkFrame(), kW, kH, &list); }
};

// Image rows count from the top; UI pixels from the bottom.
float at(const PixelImage& image, float x, float y) { return brightness(image, int(x), kH - 1 - int(y)); }

TEST_F(UiDrawTest, EachShapeFillsWhatItShouldOfItsRectangle) {
  // A 60 x 60 white shape with its lower-left corner at (70, 20): centre (100, 50).
  struct Case {
    ui::Shape shape;
    bool centre, corner, edgeMiddle, offAxis;  // lit at the centre, a corner, an edge's middle, half way to a corner
  };
  const Case cases[] = {
      {ui::Shape::Rect, true, true, true, true},    {ui::Shape::Round, true, false, true, true},
      {ui::Shape::Ring, false, false, true, false}, {ui::Shape::Cross, true, false, true, false},
      {ui::Shape::Frame, false, true, true, false},
  };
  for (const Case& c : cases) {
    const PixelImage image = draw(shapes({{{{70, 20}, {130, 80}}, {1, 1, 1, 1}, c.shape}}));
    SCOPED_TRACE(static_cast<int>(c.shape));
    EXPECT_EQ(at(image, 100, 50) > 128, c.centre);
    EXPECT_EQ(at(image, 71, 21) > 128, c.corner);
    EXPECT_EQ(at(image, 100, 78.5f) > 128, c.edgeMiddle);
    // 15 pixels left of the centre and 15 above it, about 21 away: within the disc's radius of 30,
    // but inside the ring's hole and clear of the cross's arms.
    EXPECT_EQ(at(image, 85, 65) > 128, c.offAxis);
    EXPECT_LT(at(image, 60, 50), 8) << "nothing outside the rectangle";
  }
}

TEST_F(UiDrawTest, HandSymbolHasFingersAboveItsPalm) {
  const PixelImage image = draw(shapes({{{{70, 20}, {130, 80}}, {1, 1, 1, 1}, ui::Shape::Hand}}));
  EXPECT_GT(at(image, 101, 40), 128) << "palm";
  EXPECT_GT(at(image, 99.5f, 70), 128) << "middle finger";
  EXPECT_LT(at(image, 93, 72), 128) << "gap between fingers";
  EXPECT_LT(at(image, 72, 78), 8) << "top-left corner stays clear";
}

TEST_F(UiDrawTest, TranslucentShapesBlendAndLaterOnesDrawOver) {
  const PixelImage image = draw(shapes({{{{0, 0}, {200, 100}}, {1, 0, 0, 1}, ui::Shape::Rect},
                                        {{{100, 0}, {200, 100}}, {0, 0, 1, 0.5f}, ui::Shape::Rect}}));
  // This reads image rows directly, from the top; both shapes span the full height, so no flip is
  // needed.
  const std::uint8_t* left = image.at(50, 50);
  const std::uint8_t* right = image.at(150, 50);
  EXPECT_GT(left[0], 250);
  EXPECT_LT(left[2], 5);
  // Half of the red stays under the half-opaque blue: 255 * 0.5 = 127.5 in each channel. Drawn in
  // the other order, the red would cover the blue completely.
  EXPECT_NEAR(right[0], 128, 3);
  EXPECT_NEAR(right[2], 128, 3);
}

TEST_F(UiDrawTest, TextIsDrawnFromTheAtlasInItsVertexColours) {
  ui::System system(std::make_shared<const ui::Font>(DH_SOURCE_DIR "/" + std::string(ui::kFontFile)));
  // The canvas is as large as the screen given to buildDrawList, so the label's 100 units end at
  // pixel 100.
  ui::Node& canvas = system.createNode(nullptr, {{"canvas", {{"width", kW}, {"height", kH}}}});
  system.createNode(&canvas, {{"ui", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"size", {100, 100}}}},
                              {"text", {{"text", "HHH"}, {"size", 40}, {"color", {0, 1, 0, 1}}}}});
  const PixelImage image = draw(system.buildDrawList({kW, kH}));
  int green = 0, elsewhere = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const std::uint8_t* p = image.at(x, y);
      const bool lit = p[1] > 128;
      // Low red and blue show that the glyphs take the label's green; white text would pass the
      // lit test alone.
      if (lit && p[0] < 30 && p[2] < 30) ++green;
      if (lit && x >= 100) ++elsewhere;
    }
  }
  EXPECT_GT(green, 150) << "three letters' strokes";
  EXPECT_EQ(elsewhere, 0) << "the label's rectangle ends at x = 100";
}

TEST(UiVertices, QuadsFollowTheBatchOrderCarryTheirColoursAndInvisibleOnesAreLeftOut) {
  ui::DrawList list = shapes({{{{0, 0}, {10, 20}}, {1, 0.5f, 0, 1}, ui::Shape::Cross}});
  ui::GlyphQuad glyph;
  glyph.corners = {Vec2{0, 0}, {0, 5}, {5, 5}, {5, 0}};
  list.glyphs.push_back(glyph);  // every corner transparent: a character faded out
  // The list holds its own copy of the first glyph, so this changes only the second. One corner
  // with a non-zero alpha is enough to keep a quad.
  glyph.colors[2] = {9, 8, 7, 6};
  list.glyphs.push_back(glyph);
  // Placed ahead of the shapes batch, though the shape was added first, so that the vertices must
  // follow the batches.
  list.batches.insert(list.batches.begin(), {ui::DrawBatch::Kind::Glyphs, 0, 2});
  list.shapes.push_back({{{0, 0}, {100, 100}}, {0, 0, 0, 0}, ui::Shape::Rect});  // a clear touch field
  // The last batch is still the shapes one. Its count has to take in the clear quad, or that would
  // be missing for being outside the batch rather than for being invisible.
  list.batches.back().count = 2;
  std::vector<UiVertex> v;
  appendUiVertices(list, v);
  // Four quads go in and two are visible, at six vertices each: the glyph at 0 to 5, the cross at
  // 6 to 11.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].kind, kGlyphKind);
  EXPECT_EQ(v[2].color[0], 9) << "the top-right corner's colour";
  EXPECT_EQ(v[6].kind, static_cast<float>(ui::Shape::Cross));
  EXPECT_EQ(v[6].size, glm::vec2(10, 20));
  // The cross's green of 0.5 becomes 127.5 of 255, rounded up.
  EXPECT_EQ(v[8].color[1], 128);
}

}  // namespace
}  // namespace dh::testing
