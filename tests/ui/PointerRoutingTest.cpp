// Presses, drags and releases reaching buttons, toggles, sliders, the joystick and listening objects.
#include <vector>

#include "UiFixture.h"

namespace dh::ui::test {
namespace {

using nlohmann::json;

// A rectangle with its bottom-left corner at `at` (1920 × 1080 canvas on a 1920 × 1080 screen).
json box(Vec2 at, Vec2 size, bool raycast = true) {
  return {
      {"anchor", {0, 0}}, {"pivot", {0, 0}}, {"pos", {at.x, at.y}}, {"size", {size.x, size.y}}, {"raycast", raycast}};
}

struct RoutingTest : UiTest {
  Node& root = canvas();
  std::vector<std::string> ops;

  RoutingTest() {
    ui.setOperationHandler([this](Node&, const std::string& op) { ops.push_back(op); });
  }
  Node& button(Node& parent, const std::string& op, Vec2 at, Vec2 size = {100, 100}) {
    return add(parent, {{"ui", box(at, size)}, {"image", json::object()}, {"button", {{"op", op}}}});
  }
  void click(Vec2 p, int pointer = -1) {
    ui.pointerDown(pointer, p);
    ui.pointerUp(pointer, p);
  }
};

TEST_F(RoutingTest, TheTopmostShownTargetTakesThePress) {
  Node& below = button(root, "Menu.Below", {100, 100}, {300, 300});
  Node& above = button(root, "Menu.Above", {150, 150});
  Node& overlay = canvas();
  Node& onTop = button(overlay, "Menu.Overlay", {180, 180});
  add(overlay, {{"ui", box({100, 100}, {300, 300}, false)}, {"image", json::object()}});  // lets pointers through
  Node& hiddenTop = button(overlay, "Menu.Hidden", {100, 100}, {300, 300});
  hiddenTop.setShownQuery([] { return false; });

  EXPECT_EQ(ui.receiverAt({200, 200}), &onTop) << "a later canvas draws over an earlier one";
  EXPECT_EQ(ui.receiverAt({160, 160}), &above);
  EXPECT_EQ(ui.receiverAt({110, 110}), &below);
  EXPECT_EQ(ui.receiverAt({50, 50}), nullptr);
  click({200, 200});
  click({160, 160});
  click({110, 110});
  EXPECT_EQ(ops, (std::vector<std::string>{"Menu.Overlay", "Menu.Above", "Menu.Below"}));

  bool overlayShown = false;
  overlay.setShownQuery([&] { return overlayShown; });
  onTop.setShownQuery([&] { return overlayShown; });
  EXPECT_EQ(ui.receiverAt({200, 200}), &above) << "a hidden canvas takes nothing";
  above.image()->setEnabled(false);
  EXPECT_EQ(ui.receiverAt({200, 200}), &below) << "a disabled image lets pointers through";
}

TEST_F(RoutingTest, PressesOnAWidgetsChildrenReachTheWidget) {
  Node& b = button(root, "Menu.Play", {100, 100}, {400, 100});
  add(b, {{"ui", box({10, 10}, {200, 50})}, {"text", {{"text", "Play"}}}});
  button(root, "Menu.Under", {600, 100});
  add(root, {{"ui", box({550, 50}, {300, 300})}, {"image", {{"color", {0, 0, 0, 0.5}}}}});  // a dimming panel

  click({150, 125});
  EXPECT_EQ(ops, std::vector<std::string>{"Menu.Play"});
  // An image that is no widget stops the press: nothing under it hears it.
  EXPECT_EQ(ui.pointerDown(-1, {650, 150}), nullptr);
  ui.pointerUp(-1, {650, 150});
  EXPECT_EQ(ops.size(), 1u);
}

TEST_F(RoutingTest, AButtonRunsOnReleaseOverItselfOnly) {
  Node& play = button(root, "MainMenu.GecButton2", {100, 100});
  button(root, "MainMenu.Other", {300, 100});

  EXPECT_EQ(ui.pointerDown(0, {150, 150}), &play);
  EXPECT_TRUE(ops.empty()) << "nothing runs on the press";
  ui.pointerUp(0, {150, 150});
  EXPECT_EQ(ops, std::vector<std::string>{"MainMenu.GecButton2"});

  ops.clear();
  ui.pointerDown(0, {150, 150});
  ui.pointerUp(0, {350, 150});  // released over another button
  ui.pointerDown(0, {350, 150});
  ui.pointerUp(0, {150, 150});  // pressed elsewhere, released over play
  ui.pointerDown(0, {150, 150});
  ui.pointerUp(0, {50, 50});  // released over nothing
  EXPECT_TRUE(ops.empty());

  ui.pointerDown(1, {150, 150});
  ui.pointerMove(1, {900, 900});
  ui.pointerMove(1, {160, 160});
  ui.pointerUp(1, {160, 160});  // wandered off and came back
  EXPECT_EQ(ops, std::vector<std::string>{"MainMenu.GecButton2"});

  ops.clear();
  bool shown = true;
  play.setShownQuery([&] { return shown; });
  ui.pointerDown(-1, {150, 150});
  shown = false;  // hidden by what the press started
  ui.pointerUp(-1, {150, 150});
  EXPECT_TRUE(ops.empty());
}

TEST_F(RoutingTest, AToggleFlipsOnClickAndRunsItsOperationOnEveryChange) {
  Node& sound = add(root, {{"ui", box({100, 100}, {100, 100})},
                           {"image", json::object()},
                           {"toggle", {{"on", true}, {"op", "MainMenu.SoundButon1"}}}});
  std::vector<bool> seen;
  ui.setOperationHandler([&](Node& n, const std::string& op) {
    EXPECT_EQ(&n, &sound);
    EXPECT_EQ(op, "MainMenu.SoundButon1");
    seen.push_back(n.toggle()->isOn());  // the operation sees the new state
  });
  click({150, 150});
  EXPECT_FALSE(sound.toggle()->isOn());
  click({150, 150}, 2);
  EXPECT_TRUE(sound.toggle()->isOn());
  ui.pointerDown(-1, {150, 150});
  ui.pointerUp(-1, {500, 500});
  EXPECT_TRUE(sound.toggle()->isOn()) << "released elsewhere";
  sound.toggle()->setIsOn(true);  // no change: no operation
  sound.toggle()->setIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(RoutingTest, ASliderFollowsThePointerThatPressedIt) {
  Node& slider = add(root, {{"ui", box({100, 100}, {400, 40})},
                            {"image", json::object()},
                            {"slider", {{"min", 0.5}, {"max", 10.5}, {"value", 4.5}, {"handle", "Handle"}}}});
  Node& handle = add(slider, {{"ui", {{"anchor", {0, 0.5}}, {"size", {20, 40}}}}, {"image", json::object()}});
  EXPECT_EQ(slider.slider()->handlePath(), "Handle");
  slider.slider()->setHandle(&handle);
  EXPECT_NEAR(handle.rect().position().x, 100 + 0.4f * 400, 1e-3f) << "placed at the value";
  std::vector<float> heard;
  slider.slider()->onValueChanged([&](float v) { heard.push_back(v); });

  ui.pointerDown(3, {200, 120});  // a quarter along
  EXPECT_NEAR(slider.slider()->value(), 3.0f, 1e-4f);
  EXPECT_NEAR(handle.rect().position().x, 200, 1e-3f);
  ui.pointerMove(4, {400, 120});  // another finger moves: not the slider's
  EXPECT_NEAR(slider.slider()->value(), 3.0f, 1e-4f);
  ui.pointerMove(3, {900, 400});  // dragged past the right end, off the slider
  EXPECT_FLOAT_EQ(slider.slider()->value(), 10.5f);
  ui.pointerMove(3, {0, 120});
  EXPECT_FLOAT_EQ(slider.slider()->value(), 0.5f);
  ui.pointerUp(3, {0, 120});
  ui.pointerMove(3, {300, 120});  // after release the pointer no longer drags it
  EXPECT_FLOAT_EQ(slider.slider()->value(), 0.5f);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[0], 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(heard[1], 10.5f);
  EXPECT_FLOAT_EQ(heard[2], 0.5f);

  heard.clear();
  slider.slider()->setValue(99);
  slider.slider()->setValue(50);  // clamped to the same maximum: no change
  EXPECT_EQ(heard, std::vector<float>{10.5f});
}

struct JoystickTest : RoutingTest {
  // A 200 × 200 stick centred at (300, 300) on a 1920 × 1080 screen, its handle at its centre.
  Node& stick = add(root, {{"ui", box({200, 200}, {200, 200})},
                           {"image", {{"shape", "round"}}},
                           {"joystick", {{"handleRange", 1}, {"handle", "Handle"}}}});
  Node& handle = add(stick, {{"ui", {{"size", {60, 60}}}}, {"image", {{"shape", "round"}}}});
  JoystickTest() { stick.joystick()->setHandle(&handle); }

  Vec2 value() const { return {stick.joystick()->horizontal(), stick.joystick()->vertical()}; }
  Vec2 handleAt() const { return Vec2(handle.rect().position()); }
};

void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(JoystickTest, ThePressingPointerDrivesTheStickInsideTheUnitCircle) {
  expectNear(handleAt(), {300, 300});
  ui.pointerDown(0, {350, 300});  // half the radius: past the dead zone's tenth, (0.5 - 0.1) / 0.9
  expectNear(value(), {0.44444445f, 0});
  expectNear(handleAt(), {344.44446f, 300});
  ui.pointerMove(0, {300, 600});  // far above: clamped to the circle
  expectNear(value(), {0, 1});
  expectNear(handleAt(), {300, 400});
  ui.pointerMove(0, {400, 400});
  expectNear(value(), {0.70710677f, 0.70710677f});
  ui.pointerMove(0, {260, 240});  // (-0.4, -0.6) of the radius, its length less the dead zone
  const Vec2 held{-0.38281109f, -0.57421663f};
  expectNear(value(), held);

  ui.pointerDown(1, {390, 300});  // a second finger does not take the stick over
  expectNear(value(), held);
  ui.pointerMove(1, {200, 200});
  expectNear(value(), held);
  ui.pointerUp(1, {200, 200});
  expectNear(value(), held);

  ui.pointerUp(0, {1000, 1000});  // released anywhere: back to rest
  expectNear(value(), {0, 0});
  expectNear(handleAt(), {300, 300});
}

// A thumb at rest is a pixel or a few off the centre: inside a tenth of the radius the body must not creep.
TEST_F(JoystickTest, AThumbNearTheCentreGivesNothingAndTheValuesGrowFromZeroPastIt) {
  ui.pointerDown(0, {301, 300});
  expectNear(value(), {0, 0});
  expectNear(handleAt(), {300, 300});
  ui.pointerMove(0, {300, 290});
  expectNear(value(), {0, 0});
  ui.pointerMove(0, {300, 281});  // 0.19 of the radius: 0.1, no jump at the dead zone's edge
  expectNear(value(), {0, -0.1f});
  ui.pointerMove(0, {400, 300});
  expectNear(value(), {1, 0});
  ui.pointerMove(0, {293, 307});  // back inside
  expectNear(value(), {0, 0});
}

TEST_F(JoystickTest, HandleRangeZeroKeepsTheHandleCentredAndScaleIsPixels) {
  ui.setScreenSize({960, 540});  // scale 0.5: centre (150, 150), radius 50 pixels
  ui.pointerDown(-1, {175, 150});
  expectNear(value(), {0.44444445f, 0});
  expectNear(handleAt(), {172.22223f, 150});
  stick.joystick()->setHandleRange(0);
  expectNear(handleAt(), {150, 150});
  ui.pointerMove(-1, {150, 100});
  expectNear(value(), {0, -1});
  expectNear(handleAt(), {150, 150});
  stick.joystick()->setHandleRange(1);
  expectNear(handleAt(), {150, 100});
}

TEST_F(RoutingTest, AListeningObjectHearsItsPressAndItsRelease) {
  Node& field = add(root, {{"ui", box({960, 0}, {960, 1080})}, {"image", {{"color", {0, 0, 0, 0}}}}});
  Node& plain = add(root, {{"ui", box({0, 0}, {100, 100})}, {"image", json::object()}});
  field.setHearsPointers(true);
  EXPECT_EQ(ui.pointerDown(2, {1500, 500}), &field);
  EXPECT_EQ(ui.pointerUp(2, {100, 500}), &field) << "the release goes where the press went";
  EXPECT_EQ(ui.pointerDown(2, {50, 50}), nullptr);
  EXPECT_EQ(ui.pointerUp(2, {1500, 500}), nullptr);
  EXPECT_EQ(ui.pointerUp(7, {1500, 500}), nullptr) << "a release without a press";
  plain.setHearsPointers(true);
  EXPECT_EQ(ui.pointerDown(-1, {50, 50}), &plain);
  EXPECT_EQ(ui.pointerUp(-1, {50, 50}), &plain);
}

TEST_F(RoutingTest, InputListsTheCurrentTouchesAndTheMouse) {
  Input& in = ui.input();
  ui.pointerMove(-1, {10, 20});  // the mouse moves with no button down
  EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
  EXPECT_EQ(in.touchCount(), 0);

  ui.pointerDown(0, {100, 100});
  ui.pointerDown(1, {500, 500});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touchPosition(0), Vec2(100, 100));
  EXPECT_EQ(in.touchPosition(1), Vec2(500, 500));
  ui.pointerMove(1, {520, 480});
  EXPECT_EQ(in.touchPosition(1), Vec2(520, 480));
  ui.pointerUp(0, {100, 100});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touchPosition(0), Vec2(520, 480)) << "the remaining finger moves up the list";
  EXPECT_EQ(in.touchPosition(1), Vec2(0, 0));
  EXPECT_EQ(in.touchPosition(-1), Vec2(0, 0));

  ui.pointerDown(-1, {30, 40});
  ui.pointerMove(-1, {35, 45});
  EXPECT_EQ(in.mousePosition(), Vec2(35, 45));
  EXPECT_EQ(in.touchCount(), 1) << "the mouse is no touch";
  ui.pointerUp(-1, {36, 46});
  EXPECT_EQ(in.mousePosition(), Vec2(36, 46));
  ui.pointerUp(1, {520, 480});
  EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
}  // namespace dh::ui::test
