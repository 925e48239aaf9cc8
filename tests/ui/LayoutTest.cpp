// Rectangles in a canvas laid out on screens of different widths and heights.
#include <algorithm>

#include "UiFixture.h"
#include "tests/support/CaseName.h"

namespace dh::ui::test {
namespace {

using nlohmann::json;

struct LayoutCase {
  const char* what;
  Vec2 anchor, pivot, pos;
  // Expected on a 1920 × 1080 screen (scale 1) and on a 1440 × 540 one (scale 0.5, twice as wide).
  Rect onFullHd, onWide;
};

// A 200 × 100 rectangle in a 1920 × 1080 canvas.
// clang-format off
const LayoutCase kLayoutCases[] = {
    {"bottom-left corner", {0, 0}, {0, 0}, {10, 20}, {{10, 20}, {210, 120}}, {{5, 10}, {105, 60}}},
    {"top-right corner", {1, 1}, {1, 1}, {-10, -20}, {{1710, 960}, {1910, 1060}}, {{1335, 480}, {1435, 530}}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {{860, 490}, {1060, 590}}, {{670, 245}, {770, 295}}},
    {"bottom-right, pivot bottom-centre", {1, 0}, {0.5f, 0}, {-150, 40}, {{1670, 40}, {1870, 140}}, {{1315, 20}, {1415, 70}}},
    {"top-left corner", {0, 1}, {0, 1}, {30, -30}, {{30, 950}, {230, 1050}}, {{15, 475}, {115, 525}}},
};
// clang-format on

class LayoutTable : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

void expectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
  EXPECT_NEAR(got.max.x, want.max.x, 1e-3f);
  EXPECT_NEAR(got.max.y, want.max.y, 1e-3f);
}

TEST_P(LayoutTable, RectAndPivotOnTwoScreens) {
  const LayoutCase& c = GetParam();
  Node& node = add(canvas(), {{"ui",
                               {{"anchor", {c.anchor.x, c.anchor.y}},
                                {"pivot", {c.pivot.x, c.pivot.y}},
                                {"pos", {c.pos.x, c.pos.y}},
                                {"size", {200, 100}}}}});
  for (const auto& [screen, want] : {std::pair{Vec2(1920, 1080), c.onFullHd}, std::pair{Vec2(1440, 540), c.onWide}}) {
    SCOPED_TRACE(testing::Message() << c.what << " on " << screen.x << "x" << screen.y);
    ui.setScreenSize(screen);
    expectRect(node.rect().onScreen(), want);
    const Vec2 pivot = want.min + c.pivot * want.size();
    EXPECT_NEAR(node.rect().position().x, pivot.x, 1e-3f);
    EXPECT_NEAR(node.rect().position().y, pivot.y, 1e-3f);
    EXPECT_EQ(node.rect().position().z, 0);
    EXPECT_EQ(node.rect().size(), Vec2(200, 100));  // reference units whatever the screen
    EXPECT_EQ(node.rect().anchoredPosition(), c.pos);
  }
}

INSTANTIATE_TEST_SUITE_P(Anchors, LayoutTable, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return dh::test::caseName(info.param.what); });

using LayoutTest = UiTest;

TEST_F(LayoutTest, NestedRectanglesFollowTheirParent) {
  Node& panel = add(canvas(), {{"ui", {{"anchor", {1, 1}}, {"pivot", {1, 1}}, {"size", {400, 200}}}}});
  Node& child = add(panel, {{"ui", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"pos", {10, 10}}, {"size", {50, 50}}}}});
  Node& group = add(child, {{"name", "no ui: fills its parent"}});
  expectRect(child.rect().onScreen(), {{1530, 890}, {1580, 940}});
  expectRect(group.rect().onScreen(), {{1530, 890}, {1580, 940}});
  ui.setScreenSize({1440, 540});
  expectRect(child.rect().onScreen(), {{1245, 445}, {1270, 470}});
  expectRect(group.rect().onScreen(), {{1245, 445}, {1270, 470}});
  // Moving the panel carries its children along.
  panel.rect().setAnchoredPosition({-100, 0});
  expectRect(child.rect().onScreen(), {{1195, 445}, {1220, 470}});
}

// The canvas fills every screen and is never smaller than its reference: scaled by height on a screen as
// wide as the reference or wider, by width on a narrower one, where it grows taller instead; a widget
// anchored to the top keeps its distance from the top edge.
TEST_F(LayoutTest, CanvasFillsTheScreenAtEveryAspect) {
  Node& c = canvas(1280, 720);
  Node& top = add(c, {{"ui", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {10, -20}}, {"size", {100, 50}}}}});
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 canvas;  // reference units
  };
  const Case cases[] = {{{1920, 1080}, 1.5f, {1280, 720}},
                        {{2340, 1080}, 1.5f, {1560, 720}},        // a 19.5:9 phone: wider
                        {{1000, 720}, 0.78125f, {1280, 921.6f}},  // narrower than 16:9: taller
                        {{1024, 768}, 0.8f, {1280, 960}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y);
    ui.setScreenSize(k.screen);
    EXPECT_FLOAT_EQ(c.scale(), k.scale);
    expectRect(c.rect().onScreen(), {{0, 0}, k.screen});
    EXPECT_NEAR(c.canvasArea().max.x, k.canvas.x, 1e-2f);
    EXPECT_NEAR(c.canvasArea().max.y, k.canvas.y, 1e-2f);
    EXPECT_NEAR(top.rect().inCanvas().max.y, k.canvas.y - 20, 1e-2f);
  }
}

TEST_F(LayoutTest, SetPositionPutsThePivotThereOnEveryScreen) {
  Node& node = add(
      canvas(), {{"ui", {{"anchor", {0.25f, 0.75f}}, {"pivot", {0.2f, 0.6f}}, {"pos", {5, -7}}, {"size", {120, 80}}}}});
  for (Vec2 screen : {Vec2(1920, 1080), Vec2(1440, 540), Vec2(1080, 2160)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    ui.setScreenSize(screen);
    const float s = std::min(screen.y / 1080, screen.x / 1920);
    const Vec2 before = node.rect().anchoredPosition();
    const Vec3 target(333.5f, 222.25f, 0);
    node.rect().setPosition(target);
    EXPECT_NEAR(node.rect().position().x, target.x, 1e-3f);
    EXPECT_NEAR(node.rect().position().y, target.y, 1e-3f);
    const Rect r = node.rect().onScreen();
    EXPECT_NEAR(r.min.x + 0.2f * r.size().x, target.x, 1e-3f);
    EXPECT_NEAR(r.min.y + 0.6f * r.size().y, target.y, 1e-3f);
    // Moving the anchored position by d reference units moves the pivot by d × scale pixels.
    const Vec3 at = node.rect().position();
    node.rect().setAnchoredPosition(node.rect().anchoredPosition() + Vec2(10, -4));
    EXPECT_NEAR(node.rect().position().x, at.x + 10 * s, 1e-3f);
    EXPECT_NEAR(node.rect().position().y, at.y - 4 * s, 1e-3f);
    node.rect().setAnchoredPosition(before);
  }
}

}  // namespace
}  // namespace dh::ui::test
