// Cushions, armchairs, ottomans, floor cushions and the table: their angle tests (strict and
// inclusive), the marks a floor cushion clears, swinging, stepping and the table's animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Scripts/Diger/RaycasthitTables.h"
#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

// A look at one cushion or the table, with the field of Raycasthit that marks it and whether that
// mark must be set.
struct Offer {
  const char* setup;
  const char* object;
  const char* distance;
  const char* mark;
  bool offered;
};

// Each refusal has one cause: ottoman2 is 0.01 m past the reach of 1.95, the turned cushions fail
// their angle test well inside their reach, and Masa is refused because it is already enabled.
// Siyahkoltuk2 appears both turned and unturned at the same distance, which leaves the angle as
// the reason.
TEST(Cushion, EachIsOfferedWithinItsReachWhileItsAngleTestHolds) {
  const std::vector<Offer> offers = {
      {"", "ottoman1", "1.95", "Aktive[7]", true},
      {"", "ottoman2", "1.96", "Aktive[8]", false},
      {"", "Yastik2", "2.0", "Aktive[5]", true},
      {"set rot:KYastik1 80 0 0", "KYastik1", "1.0", "Aktive[1]", false},
      {"set rot:Siyahkoltuk2 31 0 0", "Siyahkoltuk2", "2.1", "Siyahkontrol[1]", false},
      {"", "Siyahkoltuk2", "2.1", "Siyahkontrol[1]", true},
      {"set rot:minder4 71 0 0", "minder4", "2.1", "Minder[3]", false},
      {"", "Masa", "1.8", "Masact", true},
      {"set enabled:Masa true", "Masa", "1.0", "Masact", false},
  };
  for (const Offer& o : offers) {
    SCOPED_TRACE(std::string(o.object) + " " + o.setup);
    InteractionSim sim(o.setup);
    ASSERT_TRUE(sim.look(o.object, o.distance));
    const std::string shown = o.offered ? "true" : "false";
    // Mark and hand are checked together, since a hand without a mark would invite a press that
    // does nothing.
    sim.run("expect Raycasthit." + std::string(o.mark) + " == " + shown + "\nexpect active:Hand == " + shown);
  }
}

// An angle about x, in degrees, put to one row of the cushion table; the row is an index from
// zero.
struct Angle {
  int row;  // of the cushion table, in chain order
  float x;
  bool offered;
};

// The exact thresholds: strict for the old armchair cushions, inclusive for the others.
TEST(Cushion, AngleTestsAreStrictOrInclusiveAsEachRowSays) {
  // The pairs straddle each limit by 0.001. Row 0 holds up to and including 30, row 4 needs more
  // than 87, and row 8 takes 87 itself, so the same number is a refusal in one row and an offer in
  // another.
  const std::vector<Angle> angles = {
      {0, 30, true}, {0, 30.001f, false}, {4, 87, false}, {4, 87.001f, true},  {8, 87, true},  {8, 86.999f, false},
      {7, 54, true}, {7, 53.999f, false}, {10, 3, true},  {10, 2.999f, false}, {12, 72, true}, {17, 71.999f, false},
  };
  const auto rows = interaction::cushionTargets();
  for (const Angle& a : angles) {
    SCOPED_TRACE(std::string(rows[a.row].tag) + " at " + std::to_string(a.x));
    // The test is called with the number itself, since going through an object's rotation could
    // round it across the limit.
    EXPECT_EQ(interaction::cushionAngleHolds(rows[a.row], a.x), a.offered);
  }
}

// Moving up from minder1 to minder2 drops the lower mark. Moving back down from minder3 to minder1
// leaves the higher one, so the order of looks decides whether one press moves one cushion or two.
TEST(Cushion, AFloorCushionClearsTheLowerCushionsOfItsGroupOnly) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("minder1", "1.0"));
  ASSERT_TRUE(sim.look("minder2", "1.0"));
  sim.run("expect Raycasthit.Minder[0] == false\nexpect Raycasthit.Minder[1] == true");
  ASSERT_TRUE(sim.look("minder3", "1.0"));
  ASSERT_TRUE(sim.look("minder1", "1.0"));
  sim.run(
      "expect Raycasthit.Minder[1] == false\nexpect Raycasthit.Minder[2] == true\nexpect Raycasthit.Minder[0] == true");
  // One press steps both marked cushions a little toward lying flat.
  const Quat before1 = sim.runtime().findObject("minder1")->rotation();
  const Quat before3 = sim.runtime().findObject("minder3")->rotation();
  ASSERT_TRUE(sim.press());
  EXPECT_NE(sim.runtime().findObject("minder1")->rotation(), before1);
  EXPECT_NE(sim.runtime().findObject("minder3")->rotation(), before3);
}

// Unlike an armchair cushion, which swings on by itself after one press, this one moves a step per
// press and has to be looked at again.
TEST(Cushion, AFloorCushionTakesSeveralPressesUntilItIsNoLongerOffered) {
  InteractionSim sim;
  int presses = 0;
  // The limit of 20 ends the loop if the cushion never stops being offered; the bounds below then
  // report it.
  for (; presses < 20; ++presses) {
    ASSERT_TRUE(sim.look("minder5", "1.0"));
    if (sim.get("Raycasthit.Minder[4]") != "true") break;
    ASSERT_TRUE(sim.press());
    // The idle reset clears the mark, so the next round's mark can come from a new offer and not
    // from the last one.
    sim.run("ray none\nframes 1");
  }
  // 85° to below 72° toward 66°, a quarter of the way per press at 60 frames per second.
  EXPECT_GE(presses, 2);
  EXPECT_LE(presses, 4);
  EXPECT_LT(sim.runtime().findObject("minder5")->eulerAngles().x, 72);
}

// The look at Masa takes the mark from minder1, so the press opens the table and leaves the
// cushion where it lay. Once Masa is enabled its guard fails, and a second look falls through to
// the idle reset, which hides the hand.
TEST(Cushion, TheTableTakesTheFloorCushionsMarkAndOpensOnce) {
  InteractionSim sim;
  const Quat resting = sim.runtime().findObject("minder1")->rotation();
  ASSERT_TRUE(sim.look("minder1", "1.0"));
  ASSERT_TRUE(sim.look("Masa", "1.5"));
  sim.run("expect Raycasthit.Minder[0] == false\nexpect Raycasthit.Masact == true");
  ASSERT_TRUE(sim.press());
  sim.run("expect enabled:Masa == true");
  EXPECT_EQ(sim.runtime().findObject("minder1")->rotation(), resting);
  ASSERT_TRUE(sim.look("Masa", "1.5"));
  sim.run("expect Raycasthit.Masact == false\nexpect active:Hand == false");
}

// The press just sets the swing flag, and the rotation is still the resting one when it is read.
// Later frames do the turning, and they go on although the ray has left the cushion and its look
// mark is gone.
TEST(Cushion, APressSetsTheSwingAndTheCushionMovesFromTheNextFrame) {
  InteractionSim sim;
  const Quat resting = sim.runtime().findObject("Siyahkoltuk3")->rotation();
  ASSERT_TRUE(sim.look("Siyahkoltuk3", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run("expect Raycasthit.SiyahElKontrol[2] == true");
  EXPECT_EQ(sim.runtime().findObject("Siyahkoltuk3")->rotation(), resting);
  sim.run("ray none\nframes 300");
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // above 0.99999 allows about half a degree of difference from the target.
  EXPECT_GT(std::abs(glm::dot(sim.runtime().findObject("Siyahkoltuk3")->rotation(), eulerToQuat({135, 90, 0}))),
            0.99999f);
  // The old armchair cushion swings at its own rate once pressed.
  ASSERT_TRUE(sim.look("KYastik2", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run("expect Raycasthit.yastikelkontrol[1] == true\nray none\nframes 300");
  // This cushion keeps its flag in yastikelkontrol, apart from SiyahElKontrol, and comes to rest
  // at its own angles.
  EXPECT_GT(std::abs(glm::dot(sim.runtime().findObject("KYastik2")->rotation(), eulerToQuat({45, 88.5f, 0}))),
            0.99999f);
}

}  // namespace
}  // namespace dh::test
