// Nodes made from the scene's UI components, and the errors a wrong component gives.
#include "UiFixture.h"
#include "engine/core/UiKeys.h"
#include "tests/support/CaseName.h"

namespace dh::ui::test {
namespace {

using nlohmann::json;

using NodeJsonTest = UiTest;

// The first node sets the checked properties to values that differ from the defaults the second
// node shows, so a key that is parsed but never applied fails here. The second node gives empty
// components and pins what each falls back to.
TEST_F(NodeJsonTest, ComponentsAndTheirDefaults) {
  Node& root = canvas(1280, 720);
  EXPECT_TRUE(root.isCanvas());
  // "name" and "position" stand beside the components and must be tolerated, whereas an unknown
  // key inside a component is an error.
  Node& n = add(root, json::parse(R"({
    "name": "Ses", "position": [1, 2, 3],
    "ui": {"anchor": [1, 0], "pivot": [0, 1], "pos": [-5, 6], "size": [30, 40], "raycast": false},
    "image": {"color": [0.1, 0.2, 0.3, 0.4], "enabled": false, "shape": "ring"},
    "text": {"text": "Ses", "size": 20, "color": [1, 0, 0, 1], "align": "right", "valign": "middle", "wrap": false, "lineSpacing": 2},
    "toggle": {"on": true, "op": "MainMenu.SoundButon1", "target": "Menu/Options"}
  })"));
  EXPECT_EQ(n.parent(), &root);
  EXPECT_EQ(n.drawOrder(), 1);
  EXPECT_FALSE(n.raycast());
  EXPECT_EQ(n.rect().anchoredPosition(), Vec2(-5, 6));
  EXPECT_EQ(n.rect().size(), Vec2(30, 40));
  // The extra parentheses are needed: braces do not shield commas from the preprocessor, which
  // would split the colour into several macro arguments.
  EXPECT_EQ(n.image()->color(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_FALSE(n.image()->enabled());
  EXPECT_EQ(n.image()->shape(), Shape::Ring);
  EXPECT_EQ(n.text()->text(), "Ses");
  EXPECT_EQ(n.text()->style().size, 20);
  EXPECT_EQ(n.text()->style().align, HAlign::Right);
  EXPECT_EQ(n.text()->style().valign, VAlign::Middle);
  EXPECT_FALSE(n.text()->style().wrap);
  EXPECT_EQ(n.text()->style().lineSpacing, 2);
  EXPECT_TRUE(n.toggle()->isOn());
  EXPECT_EQ(n.toggle()->action().op, "MainMenu.SoundButon1");
  EXPECT_EQ(n.toggle()->action().target, "Menu/Options");
  // The accessor of a component the JSON does not mention gives null, so callers test the pointer
  // to learn what a node has. A toggle does not make the node a button.
  EXPECT_EQ(n.button(), nullptr);
  EXPECT_EQ(n.slider(), nullptr);
  EXPECT_EQ(n.joystick(), nullptr);

  // Every component here is empty except the button, whose "op" has no default and is refused when
  // missing.
  Node& plain = add(root, {{"image", json::object()},
                           {"text", json::object()},
                           {"slider", json::object()},
                           {"joystick", json::object()},
                           {"button", {{"op", "Raycasthit.El"}}}});
  EXPECT_TRUE(plain.raycast());
  EXPECT_EQ(plain.rect().size(), Vec2(1280, 720)) << "no ui: fills the parent";
  EXPECT_EQ(plain.image()->color(), Color{});
  EXPECT_TRUE(plain.image()->enabled());
  EXPECT_EQ(plain.image()->shape(), Shape::Rect);
  EXPECT_EQ(plain.text()->style().size, 36);
  EXPECT_EQ(plain.text()->style().align, HAlign::Left);
  EXPECT_EQ(plain.text()->style().valign, VAlign::Top);
  EXPECT_TRUE(plain.text()->style().wrap);
  EXPECT_EQ(plain.slider()->min(), 0);
  EXPECT_EQ(plain.slider()->max(), 1);
  EXPECT_EQ(plain.slider()->value(), 0);
  EXPECT_EQ(plain.joystick()->handleRange(), 1);
  EXPECT_EQ(plain.button()->op, "Raycasthit.El");
  EXPECT_EQ(plain.button()->target, "");
}

// The scene loader hands the UI exactly the keys of kUiKeys: a node reads each of them (a key it left
// unread would be a component silently lost).
TEST_F(NodeJsonTest, ReadsEveryKeyTheLoaderHandsOver) {
  Node& root = canvas();
  for (const std::string key : kUiKeys) {
    try {
      // The bogus key serves as a probe: a component that is read throws on it, while one that is
      // skipped lets createNode return and reach the failure below. For "image" the braces build
      // {"image": {"bogus": 1}}. A canvas is made without a parent because a nested one is refused
      // with a different message.
      ui.createNode(key == "canvas" ? nullptr : &root, json{{key, {{"bogus", 1}}}});
      // Non-fatal, so the loop goes on and reports every unread key in one run.
      ADD_FAILURE() << key << " was not read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), key + ": unknown key \"bogus\"");
    }
  }
}

struct BadComponent {
  const char* json;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadComponent. Without it a failing case would be printed as the raw bytes of two pointers.
void PrintTo(const BadComponent& c, std::ostream* os) { *os << c.json; }

// Each message must match in full and starts with the component, followed by the key when one
// value is at fault: a size of 0 gives "text.size: ...", a misspelt key gives "button: ...".
const BadComponent kBadComponents[] = {
    {R"({"image": {"colour": [1, 1, 1, 1]}})", R"(image: unknown key "colour")"},
    {R"({"image": {"color": [1, 1, 1]}})", "image.color: expected [r, g, b, a]"},
    {R"({"image": {"color": [1, 1, "1", 1]}})", "image.color: expected [r, g, b, a]"},
    {R"({"image": {"shape": "star"}})", R"(image.shape: "star" is none of rect, round, ring, cross, hand, frame)"},
    {R"({"image": {"enabled": 1}})", "image.enabled: expected true or false"},
    {R"({"ui": 5})", "ui: expected an object"},
    {R"({"ui": {"anchor": [1]}})", "ui.anchor: expected [x, y]"},
    {R"({"ui": {"size": [-1, 10]}})", "ui.size: must not be negative"},
    {R"({"ui": {"raycast": "no"}})", "ui.raycast: expected true or false"},
    {R"({"text": {"size": "big"}})", "text.size: expected a number"},
    {R"({"text": {"size": 0}})", "text.size: must be positive"},
    {R"({"text": {"text": 3}})", "text.text: expected a string"},
    {R"({"text": {"align": "middle"}})", R"(text.align: "middle" is none of left, center, right)"},
    {R"({"text": {"valign": "center"}})", R"(text.valign: "center" is none of top, middle, bottom)"},
    {R"({"button": {}})", "button.op: required"},
    {R"({"button": {"op": "A.B", "targt": "X"}})", R"(button: unknown key "targt")"},
    {R"({"toggle": {"on": 1}})", "toggle.on: expected true or false"},
    {R"({"slider": {"min": 2, "max": 1}})", "slider.max: below min"},
    {R"({"joystick": {"handle": 3}})", "joystick.handle: expected a string"},
    {R"({"canvas": {"width": 1920, "height": 1080}})", "canvas: a canvas cannot lie inside another UI object"},
};

class BadComponentTest : public UiTest, public ::testing::WithParamInterface<BadComponent> {};

// Each row is put under a canvas, which is what makes the canvas row at the end of the table an
// error.
TEST_P(BadComponentTest, NamesTheKey) {
  Node& root = canvas();
  const json object = json::parse(GetParam().json);
  try {
    add(root, object);
    FAIL() << "accepted " << GetParam().json;
  } catch (const std::runtime_error& e) {
    // Both sides are C strings, so EXPECT_EQ would compare their addresses instead of their text.
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// Test names are derived from the JSON text, and GoogleTest requires them to be unique within the
// suite, so two rows must not reduce to the same name.
INSTANTIATE_TEST_SUITE_P(Errors, BadComponentTest, ::testing::ValuesIn(kBadComponents),
                         [](const auto& info) { return dh::test::caseName(info.param.json); });

TEST_F(NodeJsonTest, CanvasRules) {
  // Turns both outcomes into text so that one comparison covers them. The std::string return type
  // matters: what() points into the exception, which is gone once the handler is left.
  const auto message = [&](Node* parent, const char* text) -> std::string {
    try {
      ui.createNode(parent, json::parse(text));
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "accepted";
  };
  EXPECT_EQ(message(nullptr, R"({"image": {}})"), "ui: a UI object must lie inside a canvas");
  EXPECT_EQ(message(nullptr, R"({"canvas": {}, "ui": {}})"), "ui: a canvas fills the screen and takes no ui");
  // Only the height is given, so the complaint is about the zero; a missing width is no error, as
  // the empty canvas above shows.
  EXPECT_EQ(message(nullptr, R"({"canvas": {"height": 0}})"), "canvas: width and height must be positive");
  EXPECT_EQ(message(nullptr, R"({"canvas": {"depth": 1}})"), R"(canvas: unknown key "depth")");
  // A canvas may carry an image of its own; it is only "ui" that it refuses, since its rectangle
  // comes from the screen.
  EXPECT_EQ(message(nullptr, R"({"canvas": {"width": 800, "height": 600}, "image": {}})"), "accepted");
}

}  // namespace
}  // namespace dh::ui::test
