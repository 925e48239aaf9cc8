// Walking with the joystick: deflection times speed along the heading, the constant fall, footsteps
// that follow the measured speed, and a hidden joystick that stops only the walking.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/player-control.json";

// One row of the table: h and v are the stick's deflection, speed goes into
// PlayerMovement.SpeedMove, and yaw is the heading in degrees about y. At yaw 90 a forward push at
// speed 3 should give dx 3 and dz 0.
struct Stride {
  const char* name;
  float h, v, speed, yaw;
  float dx, dz;  // expected displacement after one second
};

class Walking : public ::testing::TestWithParam<Stride> {};

TEST_P(Walking, MovesByDeflectionTimesSpeedAlongTheHeading) {
  const Stride s = GetParam();
  dh::Sim sim(kScene);
  // Half a second at rest comes first, so that y0 is the standing height and the later height
  // check compares like with like.
  sim.run("load\nframes 10 0.05");  // settle on the ground
  const std::string start = sim.get("pos:Body");
  float x0, y0, z0;
  ASSERT_EQ(std::sscanf(start.c_str(), "%f %f %f", &x0, &y0, &z0), 3);
  // Twenty frames of 0.05 make one second, so the distance covered equals the velocity and dx, dz
  // can be read as metres per second.
  sim.run("set rot:Body 0 " + std::to_string(s.yaw) +
          " 0\n"
          "set PlayerMovement.SpeedMove " +
          std::to_string(s.speed) +
          "\n"
          "joystick " +
          std::to_string(s.h) + " " + std::to_string(s.v) +
          "\n"
          "frames 20 0.05");
  float x, y, z;
  ASSERT_EQ(std::sscanf(sim.get("pos:Body").c_str(), "%f %f %f", &x, &y, &z), 3);
  EXPECT_NEAR(x - x0, s.dx, 0.02f) << s.name;
  EXPECT_NEAR(z - z0, s.dz, 0.02f) << s.name;
  EXPECT_NEAR(y, y0, 0.05f) << s.name << ": a grounded body gets no fall";
}

// Half back gives -0.5 * 4 = -2 along z. The full diagonal is cut to length 1, about 0.7071 on
// each axis, so speed 2 gives 1.41421 on both.
INSTANTIATE_TEST_SUITE_P(
    Strides, Walking,
    ::testing::Values(Stride{"forward at 3", 0, 1, 3, 0, 0, 3}, Stride{"forward at half speed", 0, 1, 1.5f, 0, 0, 1.5f},
                      Stride{"forward while facing right", 0, 1, 3, 90, 3, 0},
                      Stride{"right deflection", 1, 0, 3, 0, 3, 0}, Stride{"half back", 0, -0.5f, 4, 0, 0, -2},
                      // The stick keeps within its circle; the script adds the two as they come.
                      Stride{"full diagonal", 1, 1, 2, 0, 1.41421f, 1.41421f}, Stride{"speed zero", 0, 1, 0, 0, 0, 0}),
    [](const auto& info) {
      // Test names may not hold spaces, so "forward at 3" becomes "forward_at_3". Names must stay
      // distinct after this. The cast is needed because isalnum is undefined for negative char
      // values.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// Each 0.1 s frame takes off 0.981: 30, 29.019, 28.038, and 20.19 after ten. A fall that gathered
// speed would already miss the second value.
TEST(Falling, DescendsAtAConstantNineEightyOnePerSecondFromTheFirstFrame) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    teleport 0 30 -30
    frames 1 0.1
    expect pos:Body ~= 0 29.019 -30
    frames 1 0.1
    expect pos:Body ~= 0 28.038 -30
    frames 8 0.1
    expect pos:Body ~= 0 20.19 -30
  )");
}

// Ten frames of 0.05 at speed 10 cover 5 m, from x 40 to about 45; the bound of 44.5 leaves some
// slack.
TEST(Falling, StepsOffALedgeAndFalls) {
  dh::Sim sim(kScene);
  // The ledge's top is at 10 m: the body stands at 11 until it walks off the edge.
  sim.run(R"(
    load
    teleport 40 11 40
    frames 5 0.05
    expect pos:Body ~= 40 11 40
    set PlayerMovement.SpeedMove 10
    joystick 1 0
    frames 10 0.05
  )");
  float x, y, z;
  ASSERT_EQ(std::sscanf(sim.get("pos:Body").c_str(), "%f %f %f", &x, &y, &z), 3);
  EXPECT_GT(x, 44.5f);
  EXPECT_LT(y, 11 - 1.0f) << "off the ledge the body falls";
}

// The stick is pushed throughout, so x and z staying exactly equal shows that hiding the joystick
// drops its input, while one second still brings the full 9.81 of fall.
TEST(Falling, AHiddenJoystickStillLetsTheBodyFall) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    set active:Canvas/Joystick false
    joystick 0 1
    teleport 5 31 5
    frames 1 0.1
  )");
  // The mover learns it left the ground at its first move after the teleport; measure from there.
  float x, y, z;
  ASSERT_EQ(std::sscanf(sim.get("pos:Body").c_str(), "%f %f %f", &x, &y, &z), 3);
  sim.run("frames 10 0.1\n");
  float x1, y1, z1;
  ASSERT_EQ(std::sscanf(sim.get("pos:Body").c_str(), "%f %f %f", &x1, &y1, &z1), 3);
  EXPECT_NEAR(y - y1, 9.81f, 0.001f);
  EXPECT_EQ(x1, x);
  EXPECT_EQ(z1, z);
}

// The stick stays pushed at the wall, so the silence there can only come from the body no longer
// moving.
TEST(Footsteps, FollowTheMeasuredSpeedAndStopAtAWall) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    frames 5 0.05
    expect playing:Body == false
    set PlayerMovement.SpeedMove 3
    joystick 0 1
    frames 2 0.05
    expect playing:Body == true
    teleport 0 1 18
    frames 30 0.05
    expect playing:Body == false
    joystick 0 0
  )");
}

TEST(Footsteps, StopWhenTheSpeedIsZeroWithTheStickPushed) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    set PlayerMovement.SpeedMove 3
    joystick 0 1
    frames 5 0.05
    expect playing:Body == true
    set PlayerMovement.SpeedMove 0
    frames 2 0.05
    expect playing:Body == false
  )");
}

TEST(Footsteps, AHiddenJoystickNeitherStartsNorStopsThem) {
  dh::Sim sim(kScene);
  sim.run(R"(
    load
    set PlayerMovement.SpeedMove 3
    joystick 0 1
    frames 5 0.05
    expect playing:Body == true
    set active:Canvas/Joystick false
    frames 1 0.05
    get pos:Body
  )");
  // Read after one frame with the joystick hidden, and compared as text, so even a tiny drift in
  // the next second would fail.
  const std::string held = sim.get("pos:Body");
  sim.run(R"(
    frames 20 0.05
    expect playing:Body == true
  )");
  EXPECT_EQ(sim.get("pos:Body"), held) << "no horizontal move while the joystick is hidden";
  // Shown again with the stick centred, the joystick stops the sound; hidden once more, a push
  // must not start it.
  sim.run(R"(
    set active:Canvas/Joystick true
    joystick 0 0
    frames 2 0.05
    expect playing:Body == false
    set active:Canvas/Joystick false
    joystick 0 1
    frames 5 0.05
    expect playing:Body == false
  )");
}

}  // namespace
