// The view ray's target chain: which row a hit takes (first match in the chain's order), the reaches
// with their ≤ and <, the guards, the hint rows, and the idle reset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitChain.h"
#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

// One look in a fresh game. Distances stay text because they are pasted into the scenario as
// written, which lets a case sit exactly on a reach.
struct Look {
  const char* what;
  const char* setup;     // scenario lines before the look
  const char* target;    // object looked at
  const char* distance;  // metres
  const char* expect;    // scenario expectations after the frame
};

// The chain's rows take the shown icon as the sign of a bucket in hand, so this is set here and
// not kovakontrol.
const char* const kBucket = "set active:KovaIMG true";

const std::vector<Look> kLooks = {
    {"the key at its reach", "", "EvAnahtari", "1.8",
     "expect Raycasthit.anahtarcontrol == true\nexpect active:Hand == true\nexpect color:Crosshair == 1 0 0 1"},
    {"the key beyond it", "", "EvAnahtari", "1.8000001",
     "expect Raycasthit.anahtarcontrol == false\nexpect active:Hand == false\nexpect color:Crosshair == 1 1 1 0.5"},
    {"a document with a bucket", kBucket, "Belge7", "2.25",
     "expect Raycasthit.Belgekontrol[6] == true\nexpect active:Hand == true\nexpect active:Hint0 == false"},
    {"a document a little too far", kBucket, "Belge7", "2.3", "expect Raycasthit.Belgekontrol[6] == false"},
    {"document 3 reaches the whole ray", kBucket, "Belge3", "2.4", "expect Raycasthit.Belgekontrol[2] == true"},
    {"document 13 reaches the whole ray", kBucket, "Belge13", "2.3", "expect Raycasthit.Belgekontrol[12] == true"},
    {"a document without a bucket shows its hint only", "", "Belge7", "2.25",
     "expect Raycasthit.Belgekontrol[6] == false\nexpect active:Hint0 == true\nexpect active:Hand == false"},
    {"a money bag without a bucket", "", "ParaCantasi4", "2.0",
     "expect active:Hint1 == true\nexpect Raycasthit.Parakontrol[3] == false"},
    {"a money bag with a bucket", kBucket, "ParaCantasi10", "2.25", "expect Raycasthit.Parakontrol[9] == true"},
    {"no hint over hint 5: the idle reset", "set active:Hint5 true\nset Raycasthit.Belgekontrol[0] true", "Belge7",
     "2.0", "expect active:Hint0 == false\nexpect Raycasthit.Belgekontrol[0] == false"},
    {"a potion without a bucket", "", "Kirmizi1", "1.8",
     "expect active:Hint2 == true\nexpect Raycasthit.KirmiziKontrol[0] == false"},
    {"red potion 1 reaches 2.1 m", kBucket, "Kirmizi1", "2.1", "expect Raycasthit.KirmiziKontrol[0] == true"},
    {"the others 1.8 m", kBucket, "Sari1", "2.1", "expect Raycasthit.SariKontrol[0] == false"},
    {"green potion 4", kBucket, "Yesil4", "1.8", "expect Raycasthit.YesilKontrol[3] == true"},
    {"flashlight 1 at exactly 1.8 m", "", "YerFener1", "1.8", "expect Raycasthit.Aktive[0] == true"},
    {"flashlight 2 at exactly 1.8 m", "", "YerFener2", "1.8", "expect Raycasthit.Aktive[9] == false"},
    {"flashlight 2 closer", "", "YerFener2", "1.79", "expect Raycasthit.Aktive[9] == true"},
    {"flashlight 5 closer", "", "YerFener5", "1.0", "expect Raycasthit.Aktive[12] == true"},
    {"no flashlight while one is held", "set active:FenerKButton true", "YerFener1", "1.0",
     "expect Raycasthit.Aktive[0] == false\nexpect active:Hand == false"},
    {"a drawer by its object name", "", "WoodenTable_03_drawer04.002", "1.8",
     "expect Raycasthit.CekElKontrol[31] == true"},
    {"a bed other than the checkpoint bed", "", "Bed3", "2.1", "expect Raycasthit.yataksec[3] == true"},
    {"the checkpoint bed is not offered", "set Raycasthit.yatakyeri 3", "Bed3", "1.0",
     "expect Raycasthit.yataksec[3] == false\nexpect active:Hand == false"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Look.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Look& l, std::ostream* os) { *os << l.what; }

// Empty on purpose: each case builds its own simulation, because the setup text is an argument of
// the constructor.
class ChainLook : public ::testing::TestWithParam<Look> {};

// The look runs the chain for a frame before the expectations are read, so they see the marks,
// hand and hints that this one hit produced.
TEST_P(ChainLook, TakesTheFirstRowThatHolds) {
  const Look& l = GetParam();
  InteractionSim sim(l.setup);
  ASSERT_TRUE(sim.look(l.target, l.distance));
  sim.run(l.expect);
}

// GoogleTest accepts letters, digits and underscores in these names and requires them to be
// unique. "red potion 1 reaches 2.1 m" becomes "red_potion_1_reaches_2_1_m", so two descriptions
// that differ in punctuation alone would clash.
INSTANTIATE_TEST_SUITE_P(Rows, ChainLook, ::testing::ValuesIn(kLooks), [](const auto& info) {
  std::string name;
  // The cast keeps the argument in range: std::isalnum is undefined for a negative char, which a
  // non-ASCII letter can give.
  for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// A hit whose name and tag both have rows: the earlier row that holds is taken, whichever of the two
// it tests.
TEST(Chain, AHitMatchingRowsByNameAndByTagTakesTheEarlierThatHolds) {
  // Calling take directly allows a name and a tag to be paired that no single object in the scene
  // needs to have.
  for (const bool bucket : {false, true}) {
    SCOPED_TRACE(bucket ? "with a bucket" : "without");
    InteractionSim sim(bucket ? kBucket : "");
    auto& r = *static_cast<Raycasthit*>(sim.runtime().findScript(Raycasthit::type()));
    // Money bag 7 by name (row 52, needs a bucket) before bucket 2 by tag (row 213).
    EXPECT_TRUE(interaction::targetChain().take(r, "ParaCantasi7", "Kova2", 1.5f));
    // With a bucket, row 52 holds and the chain ends there, so kova2 stays false. Without one, its
    // guard fails and the search goes on to row 213. A matching key alone therefore does not end
    // the chain; the guard and the reach must hold too.
    EXPECT_EQ(r.Parakontrol[6], bucket);
    EXPECT_EQ(r.kova2, !bucket);
  }
  InteractionSim sim;
  auto& r = *static_cast<Raycasthit*>(sim.runtime().findScript(Raycasthit::type()));
  // At 1.8 both rows are within reach, and the key's row stands first in the table, at 1 against
  // the bed's place after 136.
  EXPECT_TRUE(interaction::targetChain().take(r, "EvAnahtari", "yatak3", 1.8f));
  EXPECT_TRUE(r.anahtarcontrol);
  EXPECT_FALSE(r.yataksec[3]);
  // Beyond the key's reach the bed's row (2.1 m) is next.
  EXPECT_TRUE(interaction::targetChain().take(r, "EvAnahtari", "yatak3", 1.9f));
  // take adds a mark and does not clear those of earlier calls, so this one has to be false until
  // now for the check to mean anything.
  EXPECT_TRUE(r.yataksec[3]);
  // 2.2 is past both reaches, 1.8 and 2.1, and the result false tells that no row was taken.
  EXPECT_FALSE(interaction::targetChain().take(r, "EvAnahtari", "yatak3", 2.2f));
}

// The key look leaves a mark, a hand and a red crosshair behind. The hint row then ends the chain,
// which keeps the idle reset from running, and changes none of them. The hand on screen can thus
// belong to the previous target.
TEST(Chain, AHintRowLeavesTheHandAndTheCrosshairAsTheLastFrameLeftThem) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("EvAnahtari", "1.0"));
  ASSERT_TRUE(sim.look("Belge7", "2.0"));  // no bucket: hint 0, nothing else
  sim.run(
      "expect active:Hint0 == true\n"
      "expect active:Hand == true\n"
      "expect color:Crosshair == 1 0 0 1\n"
      "expect Raycasthit.anahtarcontrol == true");
}

// Going straight from one target to the next never reaches the idle reset, so three marks add up
// and one press collects two documents and one money bag. The counters change with the press,
// while the texts are read after one more frame.
TEST(Chain, MarksSurviveAStraightTurnAndOnePressActsOnAll) {
  InteractionSim sim(kBucket);
  ASSERT_TRUE(sim.look("Belge7", "2.0"));
  ASSERT_TRUE(sim.look("Belge8", "2.0"));
  ASSERT_TRUE(sim.look("ParaCantasi2", "2.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.BelgeAdet == 2\n"
      "expect Raycasthit.ParaAdet == 1\n"
      "expect active:Belge7 == false\n"
      "expect active:Belge8 == false\n"
      "expect active:ParaCantasi2 == false\n"
      "frames 1\n"
      "expect text:TopBelge == 2\n"
      "expect text:TopPara == 1");
}

// Every mark the idle reset lists, set by hand, and the lid's mark, which it leaves alone.
const char* const kAllMarks =
    "set Raycasthit.anahtarcontrol true\nset Raycasthit.Siyahkontrol[3] true\nset Raycasthit.Minder[5] true\n"
    "set Raycasthit.Aktive[12] true\nset Raycasthit.Aktive[4] true\nset Raycasthit.Masact true\n"
    "set Raycasthit.kovaicial6 true\nset Raycasthit.kova3 true\nset Raycasthit.SariKontrol[3] true\n"
    "set Raycasthit.KirmiziKontrol[0] true\nset Raycasthit.YesilKontrol[2] true\nset Raycasthit.kontrol[29] true\n"
    "set Raycasthit.CekElKontrol[79] true\nset Raycasthit.Belgekontrol[29] true\nset Raycasthit.Parakontrol[9] true\n"
    "set Raycasthit.yataksec[5] true\nset Raycasthit.yatakelkontrol true\nset Raycasthit.yataktimer 7\n"
    "set active:Gerisayim true\nset active:Hand true\nset Raycasthit.kapakel2 true";

// The counterpart of kAllMarks, with the crosshair added, which must be back at its idle colour.
// The last line is the exception: kapakel2 must still be true, or the lid would need a new press
// after every look away.
const char* const kAllCleared =
    "expect Raycasthit.anahtarcontrol == false\nexpect Raycasthit.Siyahkontrol[3] == false\n"
    "expect Raycasthit.Minder[5] == false\nexpect Raycasthit.Aktive[12] == false\nexpect Raycasthit.Aktive[4] == "
    "false\n"
    "expect Raycasthit.Masact == false\nexpect Raycasthit.kovaicial6 == false\nexpect Raycasthit.kova3 == false\n"
    "expect Raycasthit.SariKontrol[3] == false\nexpect Raycasthit.KirmiziKontrol[0] == false\n"
    "expect Raycasthit.YesilKontrol[2] == false\nexpect Raycasthit.kontrol[29] == false\n"
    "expect Raycasthit.CekElKontrol[79] == false\nexpect Raycasthit.Belgekontrol[29] == false\n"
    "expect Raycasthit.Parakontrol[9] == false\nexpect Raycasthit.yataksec[5] == false\n"
    "expect Raycasthit.yatakelkontrol == false\nexpect Raycasthit.yataktimer == 0\nexpect active:Gerisayim == false\n"
    "expect active:Hand == false\nexpect color:Crosshair == 1 1 1 0.5\nexpect Raycasthit.kapakel2 == true";

TEST(IdleReset, ClearsExactlyItsMarksOnAMissAndOnAnUnmatchedHit) {
  // Three ways for the chain to end without a row: nothing hit, an object that no row takes, and a
  // document at 2.39 m, beyond its own reach and that of its hint row, both 2.25.
  for (const char* look : {"ray none", "ray Aydinlatma0 1.0", "ray Belge7 2.39"}) {
    SCOPED_TRACE(look);
    InteractionSim sim;
    // The marks are set after the game is built and before the look, so the single frame that
    // follows is the one that has to clear them.
    sim.run(kAllMarks);
    sim.run(std::string(look) + "\nframes 1");
    sim.run(kAllCleared);
  }
}

}  // namespace
}  // namespace dh::test
