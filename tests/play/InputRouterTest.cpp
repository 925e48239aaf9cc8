// The window's input reaching the game: pointers to the widgets under them, the keyboard's and the pad's
// sticks, and the keys and pad buttons (keys of the game's table) that press the on-screen buttons only
// while those are shown.
#include <gtest/gtest.h>

#include "engine/play/GamepadInput.h"
#include "engine/play/InputRouter.h"
#include "engine/runtime/Headless.h"
#include "platform/ScriptType.h"

namespace dh {
namespace {

// Stand-ins for the menu and the interaction controller: they count their button operations.
struct MainMenu : Script {
  static const ScriptType& type() {
    // The local static is built on the first call and shared by later ones, so the descriptor
    // given to makeHeadlessRuntime and the one given to findScript are the same object.
    static const ScriptType t = ScriptTypeBuilder<MainMenu>("MainMenu")
                                    .field("pauses", &MainMenu::pauses)
                                    .field("continues", &MainMenu::continues)
                                    .op("PauseClick", &MainMenu::PauseClick)
                                    .op("ContinueClick", &MainMenu::ContinueClick)
                                    .build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  int pauses = 0, continues = 0;
  void PauseClick() { ++pauses; }
  void ContinueClick() { ++continues; }
};

struct Raycasthit : Script {
  static const ScriptType& type() {
    static const ScriptType t = ScriptTypeBuilder<Raycasthit>("Raycasthit")
                                    .field("hands", &Raycasthit::hands)
                                    .op("El", &Raycasthit::El)
                                    .op("FenerAcik", &Raycasthit::FenerAcik)
                                    .op("FenerKapali", &Raycasthit::FenerKapali)
                                    .build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  // Only hands is registered as a field; the two lamp counts are read straight from the C++
  // object.
  int hands = 0, lampsOn = 0, lampsOff = 0;
  void El() { ++hands; }
  void FenerAcik() { ++lampsOn; }
  void FenerKapali() { ++lampsOff; }
};

struct KameraAnim : Script {
  static const ScriptType& type() {
    static const ScriptType t =
        ScriptTypeBuilder<KameraAnim>("KameraAnim").op("Down", &KameraAnim::Down).op("Up", &KameraAnim::Up).build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  int downs = 0, ups = 0;
  void Down() { ++downs; }
  void Up() { ++ups; }
};

// The look field: whether a pointer holds it.
struct LookProbe : Script {
  static const ScriptType& type() {
    static const ScriptType t = ScriptTypeBuilder<LookProbe>("LookProbe").build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  // A state, not a count: one pointer up clears it however many downs came before.
  bool held = false;
  void onPointerDown(const PointerEvent&) override { held = true; }
  void onPointerUp(const PointerEvent&) override { held = false; }
};

// Loads the scene with the four probe scripts and puts a router on its UI. Tests feed input
// through keys, padFrame or router->route, each followed by a frame, and then read the probes'
// counts.
class InputRouterTest : public ::testing::Test {
 protected:
  InputRouterTest() {
    HeadlessOptions o;
    o.runtime.scenePath = DH_SOURCE_DIR "/tests/scenes/play-ui.json";
    // The height matters to the numbers below: padFrame passes the same 720, and the stick's pixel
    // rectangle is worked out from it.
    o.runtime.screen = {1280, 720};
    rt = makeHeadlessRuntime({&MainMenu::type(), &Raycasthit::type(), &KameraAnim::type(), &LookProbe::type()},
                             std::move(o));
    // Loading comes before the findScript calls, which look among the scene's own scripts.
    rt->load();
    ui = rt.ui;
    // A key may name several operations. Of a pair such as pause and continue, the one whose
    // button is shown gets the press, so one key serves both states. E and Space share a single
    // operation.
    router.emplace(*ui, std::vector<KeyBinding>{{Key::Escape, {"MainMenu.PauseClick", "MainMenu.ContinueClick"}},
                                                {Key::E, {"Raycasthit.El"}},
                                                {Key::Space, {"Raycasthit.El"}},
                                                {Key::C, {"KameraAnim.Down", "KameraAnim.Up"}},
                                                {Key::F, {"Raycasthit.FenerAcik", "Raycasthit.FenerKapali"}}});
    // The cast is unchecked; it holds because the lookup uses the descriptor of the very type cast
    // to.
    menu = static_cast<MainMenu*>(rt->findScript(MainMenu::type()));
    hand = static_cast<Raycasthit*>(rt->findScript(Raycasthit::type()));
    sit = static_cast<KameraAnim*>(rt->findScript(KameraAnim::type()));
    look = static_cast<LookProbe*>(rt->findScript(LookProbe::type()));
  }
  // One frame of the pad as the window loop hands it on.
  void padFrame(const PadState& state) {
    // The sticks become pointer events and a walk direction, while the buttons become keys pressed
    // one by one. The pad is a fixture member because telling a new press from a held one takes
    // memory of the frame before.
    std::vector<InputEvent> events = pad.events(state, {960, 360}, 720, 1.0f / 60);
    router->route(events, GamepadInput::walk(state));
    for (const Key key : pad.pressed(state)) router->pressKey(key);
    rt->frame(1.0f / 60);
  }
  void keys(std::initializer_list<Key> pressed, glm::vec2 axes = {0, 0}) {
    std::vector<InputEvent> events;
    // Only key-down events are made, with no matching key-up, so each call counts as a fresh
    // press.
    for (Key k : pressed) events.push_back({.kind = InputKind::KeyDown, .key = k});
    router->route(events, axes);
    rt->frame(1.0f / 60);
  }
  Joystick& stick() { return *rt->findObject("Stick")->joystick(); }

  // Declared before the router, so destroyed after it: the router is built on the UI that comes
  // from this runtime.
  HeadlessRuntime rt;
  UiScene* ui = nullptr;
  // Optional because the router needs the UI, which exists only once the constructor body has made
  // the runtime.
  std::optional<InputRouter> router;
  MainMenu* menu = nullptr;
  Raycasthit* hand = nullptr;
  KameraAnim* sit = nullptr;
  LookProbe* look = nullptr;
  GamepadInput pad;
};

TEST_F(InputRouterTest, KeysPressTheirButtonsOnlyWhileShown) {
  // Two keys bound to one operation in the same batch are two presses, hence 2.
  keys({Key::E, Key::Space});
  EXPECT_EQ(hand->hands, 2);
  keys({Key::Escape});
  EXPECT_EQ(menu->pauses, 1);
  EXPECT_EQ(menu->continues, 0);

  // Paused: the pause button hides, the continue button shows; Escape now continues.
  rt->findObject("PauseButton")->setActive(false);
  rt->findObject("ContinueButton")->setActive(true);
  rt->findObject("el")->setActive(false);
  keys({Key::Escape, Key::E});
  EXPECT_EQ(menu->pauses, 1);
  EXPECT_EQ(menu->continues, 1);
  EXPECT_EQ(hand->hands, 2) << "the hand button is hidden";

  rt->findObject("ContinueButton")->setActive(false);
  // W and A have no binding in the table, and the walk direction comes separately through axes, so
  // the sum stays 1 + 1.
  keys({Key::Escape, Key::W, Key::A});
  EXPECT_EQ(menu->pauses + menu->continues, 2) << "neither shown: Escape does nothing";
}

TEST_F(InputRouterTest, HeldKeysDriveTheJoystickAndLetGoWhenReleased) {
  keys({}, {0, 1});
  EXPECT_NEAR(stick().vertical(), 1, 1e-4f);
  EXPECT_NEAR(stick().horizontal(), 0, 1e-4f);
  // The raw diagonal is 1.414 long; brought back to length 1, each axis is about 0.707, which is
  // why the next bound is 0.7.
  keys({}, {1, 1});
  EXPECT_NEAR(glm::length(glm::vec2(stick().horizontal(), stick().vertical())), 1, 1e-3f) << "inside the circle";
  EXPECT_GT(stick().horizontal(), 0.7f);
  keys({}, {0, 0});
  EXPECT_EQ(stick().vertical(), 0);
  EXPECT_EQ(stick().horizontal(), 0);
}

TEST_F(InputRouterTest, PointersReachTheWidgetUnderThemAndTheInputScriptsRead) {
  // The stick's rectangle: 100..400 reference units at 1080 high, so 66.7..266.7 px on a 720 screen.
  const Vec2 centre = *ui->rectCentre(*rt->findObject("Stick"));
  // The rectangle reaches 100 px from its centre, so a 50 px drag is about half deflection. The
  // zero axes sent along must not let go of a stick that a finger is dragging.
  router->route({{InputKind::PointerDown, 0, centre}, {InputKind::PointerMove, 0, centre + Vec2(0, 50)}}, {0, 0});
  rt->frame(1.0f / 60);
  EXPECT_GT(stick().vertical(), 0.4f) << "a finger drags the stick";
  EXPECT_EQ(rt->input().touchCount(), 1);
  EXPECT_EQ(rt->input().touchPosition(0), centre + Vec2(0, 50));

  const Vec2 pause = *ui->rectCentre(*rt->findObject("PauseButton"));
  // The finger is still down while the mouse clicks, so this also checks that two pointers are
  // kept apart by id. The finger lifts last, which returns the stick to zero.
  router->route({{InputKind::PointerMove, kMousePointer, pause},
                 {InputKind::PointerDown, kMousePointer, pause},
                 {InputKind::PointerUp, kMousePointer, pause},
                 {InputKind::PointerUp, 0, centre}},
                {0, 0});
  rt->frame(1.0f / 60);
  EXPECT_EQ(menu->pauses, 1) << "a click on the pause button";
  EXPECT_EQ(rt->input().mousePosition(), pause);
  EXPECT_EQ(rt->input().touchCount(), 0) << "the mouse is no touch, and the finger is up";
  EXPECT_EQ(stick().vertical(), 0);
}

TEST_F(InputRouterTest, PadButtonsPressTheirShownButtonsOncePerPress) {
  padFrame({.hand = true, .pause = true, .sit = true, .lamp = true});
  padFrame({.hand = true, .pause = true, .sit = true, .lamp = true});  // held: no second press
  EXPECT_EQ(hand->hands, 1);
  EXPECT_EQ(menu->pauses, 1);
  EXPECT_EQ(sit->downs, 1);
  EXPECT_EQ(hand->lampsOn, 1);

  // Seated with the lamp on and paused: each button now stands for the other widget in its place.
  for (const char* name : {"Sit", "LampOn", "PauseButton", "el"}) rt->findObject(name)->setActive(false);
  // The widgets are swapped while the pad's buttons still count as held from the frame before.
  for (const char* name : {"Stand", "LampOff", "ContinueButton"}) rt->findObject(name)->setActive(true);
  // A frame with nothing pressed marks the release; without it the next frame would be a continued
  // hold and press nothing.
  padFrame({});
  padFrame({.hand = true, .pause = true, .sit = true, .lamp = true});
  EXPECT_EQ(sit->ups, 1);
  EXPECT_EQ(hand->lampsOff, 1);
  EXPECT_EQ(menu->continues, 1);
  EXPECT_EQ(hand->hands, 1) << "the hand button is hidden";
  // The 3 is one each from the first press: sit, lamp on and pause.
  EXPECT_EQ(sit->downs + hand->lampsOn + menu->pauses, 3) << "hidden buttons are not pressed";
}

TEST_F(InputRouterTest, PadSticksWalkAndDragTheLookOutsideTheirDeadZones) {
  // Up on the pad's stick is negative y, and the walk direction flips it to a positive vertical.
  padFrame({.left = {0, -1}, .right = {1, 0}});
  EXPECT_NEAR(stick().vertical(), 1, 1e-4f) << "pushed up walks forward";
  EXPECT_TRUE(look->held) << "the right stick holds the look field";
  // The look pointer starts at x 960 and moves 0.9 screen heights a second at full tilt: 0.9 * 720
  // / 60 = 10.8 px, so 970.8 after one frame.
  EXPECT_NEAR(rt->input().mousePosition().x, 960 + 0.9f * 720 / 60, 1e-3f);
  // The left stick is about 0.11 from its centre and the right one 0.1; both must count as no
  // input, which also lifts the look pointer.
  padFrame({.left = {0.1f, 0.05f}, .right = {0.1f, 0}});
  EXPECT_EQ(stick().vertical(), 0) << "inside the dead zone the stick is let go";
  EXPECT_EQ(stick().horizontal(), 0);
  EXPECT_FALSE(look->held);
}

}  // namespace
}  // namespace dh
