// Mouse look on the desktop: a click into the look field captures the pointer and holds the press while
// the mouse moves; Escape or Pause, or the field hiding, lets it go; a click on a button captures nothing.
#include <gtest/gtest.h>

#include "engine/play/MouseLook.h"
#include "engine/runtime/Headless.h"
#include "platform/ScriptType.h"

namespace dh {
namespace {

// The look field's script: whether a pointer holds it, and the pause button's presses.
struct LookProbe : Script {
  static const ScriptType& type() {
    static const ScriptType t = ScriptTypeBuilder<LookProbe>("LookProbe")
                                    .field("held", &LookProbe::held)
                                    .op("Pause", &LookProbe::Pause)
                                    .build();
    return t;
  }
  const ScriptType& scriptType() const override { return type(); }
  bool held = false;
  int pauses = 0;
  void onPointerDown(const PointerEvent&) override { held = true; }
  void onPointerUp(const PointerEvent&) override { held = false; }
  void Pause() { ++pauses; }
};

class MouseLookTest : public ::testing::Test {
 protected:
  MouseLookTest() {
    HeadlessOptions o;
    o.runtime.scenePath = DH_SOURCE_DIR "/tests/scenes/mouse-look.json";
    o.runtime.screen = {1280, 720};
    rt = makeHeadlessRuntime({&LookProbe::type()}, std::move(o));
    rt->load();
    ui = rt.ui;
    look.emplace(*ui, [this](bool on) { cursorCaptured = on; });
    probe = static_cast<LookProbe*>(rt->findScript(LookProbe::type()));
  }
  // The events through the mouse look into the UI, and a frame.
  void send(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : look->filter(events)) {
      if (e.kind == InputKind::PointerDown) ui->pointerDown(e.pointerId, e.position);
      if (e.kind == InputKind::PointerMove) ui->pointerMove(e.pointerId, e.position);
      if (e.kind == InputKind::PointerUp) ui->pointerUp(e.pointerId, e.position);
      if (e.kind == InputKind::KeyDown) ++keysPassed;
    }
    rt->frame(1.0f / 60);
  }
  static InputEvent mouse(InputKind kind, Vec2 at) {
    return {.kind = kind, .pointerId = kMousePointer, .position = at};
  }

  HeadlessRuntime rt;
  UiScene* ui = nullptr;
  std::optional<MouseLook> look;
  LookProbe* probe = nullptr;
  bool cursorCaptured = false;
  int keysPassed = 0;
};

// Escape, and the Pause key the window sends when it is left, each let the pointer go and reach the keys.
TEST_F(MouseLookTest, AClickIntoTheViewCapturesAndEscapeOrPauseReleasesAndGoesOn) {
  int passedOn = 0;
  for (const Key key : {Key::Escape, Key::Pause}) {
    SCOPED_TRACE(static_cast<int>(key));
    send({mouse(InputKind::PointerDown, {400, 300}), mouse(InputKind::PointerUp, {400, 300})});
    EXPECT_TRUE(cursorCaptured);
    EXPECT_TRUE(probe->held) << "the press stays held after the button comes up";
    send({mouse(InputKind::PointerMove, {900, 200}), mouse(InputKind::PointerDown, {900, 200}),
          mouse(InputKind::PointerUp, {900, 200})});
    EXPECT_TRUE(probe->held);
    EXPECT_EQ(rt->input().mousePosition(), Vec2(900, 200)) << "the look reads the mouse's motion";

    send({{.kind = InputKind::KeyDown, .key = key}});
    EXPECT_FALSE(cursorCaptured);
    EXPECT_FALSE(probe->held);
    EXPECT_EQ(keysPassed, ++passedOn) << "the key goes on to the key table (the pause)";
  }
}

TEST_F(MouseLookTest, TheFieldHidingReleasesAndAButtonCapturesNothing) {
  send({mouse(InputKind::PointerDown, {400, 300})});
  ASSERT_TRUE(cursorCaptured);
  rt->findObject("Canvas/Look")->setActive(false);
  send({});
  EXPECT_FALSE(cursorCaptured) << "a capture, the pause or the ending hides the look field";

  rt->findObject("Canvas/Look")->setActive(true);
  send({mouse(InputKind::PointerDown, {400, 300})});
  EXPECT_TRUE(cursorCaptured) << "shown again, a click captures again";
  send({{.kind = InputKind::KeyDown, .key = Key::Escape}});
  const Vec2 pause = *ui->rectCentre(*rt->findObject("Canvas/PauseButton"));
  send({mouse(InputKind::PointerDown, pause), mouse(InputKind::PointerUp, pause)});
  EXPECT_FALSE(cursorCaptured);
  EXPECT_EQ(probe->pauses, 1);
}

}  // namespace
}  // namespace dh
