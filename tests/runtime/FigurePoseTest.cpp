// A figure's joints posed from its motion: steps that keep pace with the ground it covers, a sway while it
// stands, arms that reach out as the camera comes near; scene entries a pose cannot work with stop loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Headless.h"
#include "tests/support/SceneFile.h"

namespace dh::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FigureRoom {
 public:
  explicit FigureRoom(const std::string& scene = DH_SOURCE_DIR "/tests/scenes/figure-room.json") {
    HeadlessOptions o;
    o.runtime.scenePath = scene;
    rt_ = makeHeadlessRuntime({}, o);
    rt_->load();
  }
  Object& object(const std::string& name) { return *rt_->findObject(name); }
  // Runs frames, moving the figure by `velocity` each (metres per second), calling `each` after every one.
  template <class F>
  void walk(float seconds, Vec3 velocity, F each) {
    Object& figure = object("Figure");
    for (long n = 0; n < std::lround(seconds * 60); ++n) {
      figure.setPosition(figure.position() + velocity * kFrame);
      rt_->frame(kFrame);
      each();
    }
  }
  void walk(float seconds, Vec3 velocity) {
    walk(seconds, velocity, [] {});
  }
  Runtime& runtime() { return *rt_; }

 private:
  HeadlessRuntime rt_;
};

// A joint's turn about x from its rest, degrees in (-180, 180]: negative swings a limb forward.
float pitch(Object& joint, Quat rest = Quat(1, 0, 0, 0)) {
  const float x = quatToEuler(glm::inverse(rest) * joint.localRotation()).x;
  return x > 180 ? x - 360 : x;
}

float turnFrom(Object& joint, Quat rest) {
  return glm::degrees(glm::angle(glm::inverse(rest) * joint.localRotation()));
}

TEST(FigurePose, StepsKeepPaceWithTheGroundCovered) {
  for (const float speed : {0.6f, 1.5f}) {
    SCOPED_TRACE(speed);
    FigureRoom room;
    Object& hip = room.object("HipL");
    room.walk(1.0f, {0, 0, speed});  // into its stride
    int steps = 0;
    float last = pitch(hip), widest = 0;
    room.walk(4.0f, {0, 0, speed}, [&] {
      const float now = pitch(hip);
      steps += (now < 0) != (last < 0);
      widest = std::max(widest, std::abs(now));
      last = now;
    });
    // A step of 0.8 m every time the hip passes the vertical.
    EXPECT_NEAR(steps, speed * 4.0f / 0.8f, 1.0f);
    EXPECT_GT(widest, 25.0f) << "a full swing at a walking pace";
    EXPECT_LT(widest, 31.0f);
    EXPECT_NEAR(pitch(room.object("HipR")), -pitch(hip), 0.5f) << "the legs swing against each other";
  }
}

TEST(FigurePose, StandingStillItSwaysButDoesNotStep) {
  FigureRoom room;
  Object& spine = room.object("Spine");
  const Quat rest = spine.localRotation();
  float hip = 0, least = 180, most = 0;
  room.walk(4.0f, Vec3(0), [&] {
    hip = std::max(hip, std::abs(pitch(room.object("HipL"))));
    least = std::min(least, turnFrom(spine, rest));
    most = std::max(most, turnFrom(spine, rest));
  });
  EXPECT_LT(hip, 0.5f);
  EXPECT_GT(most - least, 1.5f) << "the spine sways";
  EXPECT_LT(most, 4.0f) << "by about its sway, from its bent rest";
}

TEST(FigurePose, AFigurePutElsewhereDoesNotWalk) {
  FigureRoom room;
  Object& figure = room.object("Figure");
  float hip = 0;
  for (int n = 0; n < 30; ++n) {
    figure.setPosition(figure.position() + Vec3(n % 2 ? 5.0f : -5.0f, 0, 0));  // a wake-up's jumps home
    room.runtime().frame(kFrame);
    hip = std::max(hip, std::abs(pitch(room.object("HipL"))));
  }
  EXPECT_LT(hip, 0.5f);
}

TEST(FigurePose, ReachesOutAsTheCameraComesNearAndLowersItsArmsAgain) {
  FigureRoom room;
  Object& shoulder = room.object("ShoulderL");
  room.walk(1.0f, Vec3(0));
  EXPECT_GT(pitch(shoulder), -10.0f) << "the camera 10 m away: arms down";
  room.object("Eye").setPosition({0, 1.6f, 0.7f});
  room.walk(1.5f, Vec3(0));
  EXPECT_LT(pitch(shoulder), -65.0f) << "lifted forward toward the camera";
  EXPECT_LT(pitch(room.object("ShoulderR")), -65.0f);
  room.object("Eye").setPosition({0, 1.6f, -10});
  room.walk(1.5f, Vec3(0));
  EXPECT_GT(pitch(shoulder), -10.0f);
}

std::string loadError(const std::string& objectsJson) {
  const auto file = sceneFileNamed("dh-pose");
  return loadErrorOf(file, R"({"name": "t", "objects": [)" + objectsJson + "]}",
                     [&] { FigureRoom room(file.string()); });
}

TEST(FigurePose, EntriesItCannotPoseStopLoading) {
  struct Case {
    const char* objects;
    std::vector<const char*> mentions;
  };
  const Case cases[] = {
      {R"({"name": "Statue", "pose": {}, "children": [{"name": "Arm"}]})", {"'Statue'", "joints"}},
      {R"({"name": "Runner", "pose": {"stride": 0}, "children": [{"name": "HipL"}]})", {"'Runner'", "stride"}},
      {R"({"name": "Dancer", "pose": {"tempo": 2}, "children": [{"name": "HipL"}]})", {"'Dancer'", "tempo"}},
  };
  for (const Case& c : cases) {
    const std::string error = loadError(c.objects);
    ASSERT_FALSE(error.empty()) << c.objects;
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
  }
  EXPECT_EQ(
      loadError(R"({"name": "Walker", "pose": {}, "children": [{"name": "B", "children": [{"name": "KneeL"}]}]})"), "");
}

}  // namespace
}  // namespace dh::test
