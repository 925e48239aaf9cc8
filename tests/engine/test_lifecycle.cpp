// The lifecycle, time, delayed calls, routines and faults of the runtime.
#include <gtest/gtest.h>

#include "ProbeScripts.h"
#include "engine/core/Runtime.h"

namespace dh::test {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  // The journal is cleared before load(), because loading already runs the start and enable steps
  // that the first test compares.
  void SetUp() override {
    journal().clear();
    rt = std::make_unique<Runtime>(probeTypes(),
                                   Runtime::Options{.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
    rt->load();
  }
  // The object must exist and carry a Probe, as neither lookup is checked. Look the probe up again
  // after a reload instead of keeping the reference.
  Probe& probe(const std::string& obj) { return *static_cast<Probe*>(rt->findObject(obj)->script(Probe::type())); }
  std::unique_ptr<Runtime> rt;
};

TEST_F(Lifecycle, CreationStepsRunInOrderThenSceneOrderAndOnlyForScriptsInPlay) {
  // Each script's start is followed at once by its own enable, before the next script starts.
  // Neither c nor d appears: they are first started in the next test.
  const std::vector<std::string> expected = {"b:start", "b:enable", "a:start", "a:enable", "w:start", "w:enable"};
  EXPECT_EQ(journal(), expected);
}

TEST_F(Lifecycle, ShowingAndEnablingRunTheCreationStepOnceAtFirst) {
  journal().clear();
  rt->findObject("Hidden")->setActive(true);
  rt->findObject("Hidden")->setActive(false);
  rt->findObject("Hidden")->setActive(true);
  probe("D").setEnabled(true);
  probe("D").setEnabled(false);
  // Showing c a second time gives an enable without another start.
  const std::vector<std::string> expected = {"c:start", "c:enable", "c:disable", "c:enable",
                                             "d:start", "d:enable", "d:disable"};
  EXPECT_EQ(journal(), expected);
}

TEST_F(Lifecycle, OnlyEnabledScriptsOnObjectsInPlayRunTheirFrame) {
  rt->frame(0.02f);
  EXPECT_EQ(probe("A").updates, 1);
  EXPECT_EQ(probe("C").updates, 0);
  EXPECT_EQ(probe("D").updates, 0);
  // Hiding World also stops A, whose count stays at 1 through the second frame.
  rt->findObject("World")->setActive(false);
  rt->frame(0.02f);
  EXPECT_EQ(probe("A").updates, 1);
}

TEST_F(Lifecycle, TimeScaleZeroFreezesFrameTimeButNotRealTime) {
  rt->frame(0.02f);
  EXPECT_FLOAT_EQ(probe("A").lastDelta, 0.02f);
  rt->setTimeScale(0);
  rt->frame(0.02f);
  EXPECT_EQ(probe("A").lastDelta, 0);
  EXPECT_FLOAT_EQ(rt->unscaledDeltaTime(), 0.02f);
  // Half speed turns a frame of 0.02 s into a delta of 0.01 s.
  rt->setTimeScale(0.5f);
  rt->frame(0.02f);
  EXPECT_FLOAT_EQ(probe("A").lastDelta, 0.01f);
}

TEST_F(Lifecycle, DelayedCallsFallDueInGameTime) {
  rt->runOperation(probe("A"), "Later");
  for (int i = 0; i < 24; ++i) rt->frame(0.02f);  // 0.48 s
  EXPECT_EQ(probe("A").calls, 0);
  // These 100 frames add 2 s of real time but no game time, so the call stays at 0.48 s of its 0.5
  // s.
  rt->setTimeScale(0);
  for (int i = 0; i < 100; ++i) rt->frame(0.02f);
  EXPECT_EQ(probe("A").calls, 0);
  rt->setTimeScale(1);
  // Two frames bring the total to 0.52 s, clearly past the due time; one would land on 0.5 s,
  // where float rounding could decide the result.
  rt->frame(0.02f);
  rt->frame(0.02f);
  EXPECT_EQ(probe("A").calls, 1);
  rt->frame(1);
  EXPECT_EQ(probe("A").calls, 1);
}

TEST_F(Lifecycle, RoutinesWaitInGameTimeAndStopWhenTheirObjectIsHidden) {
  Probe& a = probe("A");
  rt->runOperation(a, "Steps");
  EXPECT_EQ(a.routineSteps, 1);  // runs to its first wait at once
  rt->frame(0.05f);
  EXPECT_EQ(a.routineSteps, 1);
  // The waits add up to 0.05 + 0.06 = 0.11 s, past the routine's 0.1 s.
  rt->frame(0.06f);
  EXPECT_EQ(a.routineSteps, 2);
  // Hiding ends the routine and does not merely pause it: the 0.2 s after A is shown again would
  // be enough for the third step.
  rt->findObject("A")->setActive(false);
  rt->frame(0.2f);
  rt->findObject("A")->setActive(true);
  rt->frame(0.2f);
  EXPECT_EQ(a.routineSteps, 2);
}

TEST_F(Lifecycle, AFaultEndsTheStepThereAndIsLoggedOnce) {
  auto& f = *static_cast<Faulty*>(rt->findObject("F")->script(Faulty::type()));
  rt->frame(0.02f);
  rt->frame(0.02f);
  EXPECT_EQ(f.before, 2);
  EXPECT_EQ(f.after, 0);
  EXPECT_EQ(probe("Wired").updates, 2);  // later scripts still run
  rt->runOperation(f, "Index");
  EXPECT_EQ(f.before, 3);
  EXPECT_EQ(f.after, 0);
  // Two entries for three faults: the one in update() happened in both frames but is kept once,
  // and Index adds its own.
  EXPECT_EQ(rt->faults().size(), 2u);
}

TEST_F(Lifecycle, FieldsAreWiredFromTheScene) {
  Probe& w = probe("Wired");
  EXPECT_EQ(w.other.get(), rt->findObject("A"));
  ASSERT_EQ(w.items.size(), 3u);
  EXPECT_EQ(w.items[1].get(), nullptr);
  EXPECT_EQ(w.items[2].get(), rt->findObject("B"));
  EXPECT_TRUE(w.marks[1]);
  EXPECT_EQ(w.spot, Vec3(1, 2, 3));
  EXPECT_EQ(w.tint, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // A script reference may name an object that comes later in the scene.
  EXPECT_EQ(probe("A").peer.get(), &w);
}

TEST_F(Lifecycle, WorldTransformsComposeWithTheParent) {
  Object* arm = rt->findObject("Arm");
  EXPECT_NEAR(arm->position().x, 3, 1e-5);  // parent at x = 1 turned 90 degrees: forward is +x
  EXPECT_NEAR(arm->position().z, 0, 1e-5);
  // Seen from the parent at x = 1, the target lies 5 along world z. After the parent's quarter
  // turn that direction is its local -x, hence -5.
  arm->setPosition({1, 0, 5});
  EXPECT_NEAR(arm->localPosition().x, -5, 1e-5);
  EXPECT_NEAR(arm->position().z, 5, 1e-5);
}

TEST_F(Lifecycle, AnimationFollowsItsFlagsAndUnscaledControllersRunWhilePaused) {
  Object* door = rt->findObject("Door");
  door->anim()->setFlag("Open", true);
  rt->frame(0.5f);
  EXPECT_EQ(door->anim()->currentState(), "Opening");
  EXPECT_NEAR(door->localPosition().z, 1, 1e-4);
  rt->frame(2);
  EXPECT_NEAR(door->localPosition().z, 2, 1e-4);  // holds its last frame
  EXPECT_NEAR(rt->findObject("Leaf")->eulerAngles().y, 90, 1e-3);
  door->anim()->setFlag("Open", false);
  rt->frame(0.1f);
  EXPECT_EQ(door->anim()->currentState(), "Shut");

  // With game time stopped, the fader still reaches its position in one frame of 1 s, so its
  // controller must be running on unscaled time.
  rt->setTimeScale(0);
  Object* fader = rt->findObject("Fader");
  fader->anim()->setEnabled(true);
  rt->frame(1);
  EXPECT_NEAR(fader->localPosition().y, 5, 1e-4);
  // Asking for a flag the controller never declared gives false.
  EXPECT_FALSE(door->anim()->flag("Undeclared"));
}

TEST_F(Lifecycle, FindingAScriptGivesTheSameInstanceToEveryCaller) {
  Script* first = rt->findScript(Probe::type());
  EXPECT_EQ(first, rt->findScript(Probe::type()));
  EXPECT_EQ(first, rt->findObject("A")->script(Probe::type()));  // first shown one in scene order
  EXPECT_EQ(rt->mainCamera(), rt->findObject("Eye"));
}

TEST_F(Lifecycle, AReloadAskedDuringAFrameHappensAfterIt) {
  probe("A").sum = 42;
  // The request alone changes nothing yet; the frame that follows carries it out, and the value 42
  // set before is gone when the probe is looked up again.
  rt->reloadScene();
  rt->frame(0.02f);
  EXPECT_EQ(probe("A").sum, 0);
}

}  // namespace
}  // namespace dh::test
