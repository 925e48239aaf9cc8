// Buckets, the lid, the checkpoint save of a completed bed rest, and the two ways back to the stash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

// A full 15 s rest at bed 2, ending in the checkpoint save.
void restAtBed2(InteractionSim& sim) {
  // An ASSERT that fails here leaves this helper alone, not the test that called it, so the caller
  // carries on and its own expectations fail as well.
  ASSERT_TRUE(sim.look("Bed2", "2.0"));
  ASSERT_TRUE(sim.press());
  // One frame of 15 s covers the whole rest, so the count runs out and the save happens in that
  // same frame. The yatakyeri check proves the rest completed before a caller reads what was
  // recorded.
  ASSERT_TRUE(sim.run("ray Bed2 2.0\nframes 1 15\nexpect Raycasthit.yatakyeri == 2"));
}

// One bucket to pick up, and scenario lines for which of the other bucket objects must then be
// shown or hidden.
struct PickUp {
  const char* bucket;
  const char* expect;
};

// Taking Kova2 or Kova5 hides KovaM and brings out Kova4. Taking KovaM itself hides Kova4 and
// brings out Kova1 instead, so the bucket that appears depends on the one taken.
TEST(Bucket, PickingOneUpShowsTheIconAndSwapsTheSpareBucket) {
  const std::vector<PickUp> cases = {
      {"Kova2", "expect active:Kova2 == false\nexpect active:KovaM == false\nexpect active:Kova4 == true"},
      {"Kova5", "expect active:Kova5 == false\nexpect active:KovaM == false\nexpect active:Kova4 == true"},
      {"KovaM", "expect active:KovaM == false\nexpect active:Kova4 == false\nexpect active:Kova1 == true"},
  };
  for (const PickUp& c : cases) {
    SCOPED_TRACE(c.bucket);
    // Each case needs its own game: a pick-up switches bucket objects off and on and leaves
    // kovakontrol set, which would change what the next case is offered.
    InteractionSim sim;
    ASSERT_TRUE(sim.look(c.bucket, "1.8"));
    ASSERT_TRUE(sim.press());
    // The case's lines carry no line break at their end, so the shared expectations begin with
    // one.
    sim.run(std::string(c.expect) +
            "\nexpect active:KovaIMG == true\nexpect playing:KovaSesi == true\nexpect Raycasthit.kovakontrol == true");
  }
}

// The key is looked at first so that there is a mark and a shown hand to lose. Kova2 at 1.0 m is
// within its reach, so its row ends the chain without offering the bucket. Had the chain run out
// instead, the idle reset would have cleared anahtarcontrol and hidden the hand; both still being
// set shows that it did not run.
TEST(Bucket, WithABucketInHandAnotherWithoutAStashEndsTheChainAndLeavesTheHand) {
  InteractionSim sim("set Raycasthit.kovakontrol true");
  ASSERT_TRUE(sim.look("EvAnahtari", "1.0"));
  ASSERT_TRUE(sim.look("Kova2", "1.0"));
  sim.run("expect active:Hand == true\nexpect Raycasthit.anahtarcontrol == true\nexpect Raycasthit.kova2 == false");
}

// The press does not enable Kapak by itself in view of this test; the following look does, and it
// also takes the hand away. kapakel2 outlives both that look and the idle reset of lookAway, which
// is why, once Kapak is disabled again, a mere look without a second press enables it.
TEST(Bucket, TheLidOpensOnTheLookAfterThePressAndAgainAfterACapture) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("Kapak", "1.0"));
  sim.run("expect active:Hand == true\nexpect Raycasthit.kapakel2 == true\nexpect enabled:Kapak == false");
  ASSERT_TRUE(sim.press());
  ASSERT_TRUE(sim.look("Kapak", "1.0"));
  sim.run("expect active:Hand == false\nexpect color:Crosshair == 1 1 1 0.5\nexpect enabled:Kapak == true");
  sim.run("set enabled:Kapak false");  // what a capture does
  ASSERT_TRUE(sim.lookAway());
  ASSERT_TRUE(sim.look("Kapak", "1.0"));
  sim.run("expect enabled:Kapak == true\nexpect Raycasthit.kapakel2 == true");
}

// Kova3 is hidden while kovakontrol is set, so the save names bucket 3 as the stash: kovakontrol2
// becomes 3 and izin3 true. The activity arrays count from zero while the object names count from
// one: Belge9 is BelgeActive[8], and ParaCantasi3 is ParaActive[2]. BelgeActive[9] stays true
// because Belge10 was left in place.
TEST(Checkpoint, RecordsHoldingsTheKeyTheStashBucketAndWhatLiesInTheHouse) {
  InteractionSim sim(
      "set active:Kova3 false\nset Raycasthit.kovakontrol true\nset Raycasthit.Acil 1\nset Raycasthit.BelgeAdet 4\n"
      "set Raycasthit.ParaAdet 2\nset active:Belge9 false\nset active:ParaCantasi3 false");
  restAtBed2(sim);
  sim.run(
      "expect Raycasthit.BelgeKayit == 4\nexpect Raycasthit.ParaKayit == 2\nexpect Raycasthit.Anahtarkayit == true\n"
      "expect Raycasthit.kovakontrol2 == 3\nexpect Raycasthit.izin3 == true\nexpect Raycasthit.izin1 == false\n"
      "expect Raycasthit.BelgeActive[8] == false\nexpect Raycasthit.BelgeActive[9] == true\n"
      "expect Raycasthit.ParaActive[2] == false\nexpect Raycasthit.yataktimer == 0");
}

// Starting state for a save, and the value Anahtarkayit must have after it, spelled as the
// scenario language writes it.
struct KeyRecord {
  const char* setup;
  const char* anahtarkayit;
};

// With a bucket the save follows Acil: 1 records true, 0 overwrites an earlier true with false.
// Without a bucket the second and third cases start from opposite values and each keeps its own,
// which tells "unchanged" apart from "written as false" or "written as true".
TEST(Checkpoint, TheKeyIsRecordedOnlyWithABucketAndForgottenWithoutTheKey) {
  const std::vector<KeyRecord> cases = {
      {"set Raycasthit.Acil 1\nset Raycasthit.kovakontrol true", "true"},
      {"set Raycasthit.Acil 1\nset Raycasthit.Anahtarkayit false", "false"},  // no bucket: unchanged
      {"set Raycasthit.Acil 1\nset Raycasthit.Anahtarkayit true", "true"},
      {"set Raycasthit.Acil 0\nset Raycasthit.kovakontrol true\nset Raycasthit.Anahtarkayit true", "false"},
  };
  for (const KeyRecord& c : cases) {
    SCOPED_TRACE(c.setup);
    InteractionSim sim(c.setup);
    restAtBed2(sim);
    sim.run(std::string("expect Raycasthit.Anahtarkayit == ") + c.anahtarkayit);
  }
}

// A missing KovaM gives stash number 6, but a missing numbered bucket goes before it: with Kova1
// gone too the number is 1, and izin6 must stay false so that two buckets are not both marked as
// the stash.
TEST(Checkpoint, TheSpareBucketIsTheStashOnlyWhileTheOthersStand) {
  InteractionSim sim("set active:KovaM false");
  restAtBed2(sim);
  sim.run("expect Raycasthit.kovakontrol2 == 6\nexpect Raycasthit.izin6 == true");
  InteractionSim both("set active:KovaM false\nset active:Kova1 false");
  restAtBed2(both);
  both.run("expect Raycasthit.kovakontrol2 == 1\nexpect Raycasthit.izin6 == false\nexpect Raycasthit.izin1 == true");
}

// The text for the failure trace, the state before the rest, and the expected potion record after
// it.
struct PotionRecord {
  const char* what;
  const char* setup;
  const char* expect;
};

// Potion n of a colour has index n - 1, so hiding Kirmizi2 sets Kiiksir[1]. With Kart at 2 the
// flags are cleared, even one set beforehand. With Sart at 5 they are not touched in either
// direction: Saiksir[2] stays true, and Saiksir[0] stays false although Sari1 is hidden. In the
// last case no green potion is hidden, so greenstok keeps 1 and does not take the 3 from
// yesildeger.
TEST(Checkpoint, PotionStocksAndWhichPotionsStayAway) {
  // The setup takes Kova1 out of the house and leaves kovakontrol alone; for the potion record
  // this is enough to count as having a bucket.
  const char* const withBucket = "set active:Kova1 false\n";
  const std::vector<PotionRecord> cases = {
      {"none drunk: the taken ones stay away", "set active:Kirmizi2 false\nset Raycasthit.kirmizideger 1",
       "expect Raycasthit.redstok == 1\nexpect Raycasthit.Kiiksir[1] == true\nexpect Raycasthit.Kiiksir[0] == false"},
      {"some drunk: all come back",
       "set active:Kirmizi2 false\nset Raycasthit.kirmizideger 1\nset Raycasthit.Kart 2\nset Raycasthit.Kiiksir[3] "
       "true",
       "expect Raycasthit.Kiiksir[1] == false\nexpect Raycasthit.Kiiksir[3] == false"},
      {"more than four drunk: left alone",
       "set active:Sari1 false\nset Raycasthit.Sart 5\nset Raycasthit.Saiksir[2] true",
       "expect Raycasthit.Saiksir[2] == true\nexpect Raycasthit.Saiksir[0] == false"},
      {"none taken: the old record stays", "set Raycasthit.yesildeger 3\nset Raycasthit.greenstok 1",
       "expect Raycasthit.greenstok == 1"},
  };
  for (const PotionRecord& c : cases) {
    SCOPED_TRACE(c.what);
    InteractionSim sim(std::string(withBucket) + c.setup);
    restAtBed2(sim);
    sim.run(c.expect);
  }
  // Without a bucket in hand nothing of the potions is recorded.
  InteractionSim sim("set active:Kirmizi2 false\nset Raycasthit.kirmizideger 1");
  // The same hidden potion and count as in the first case, with Kova1 left standing, so the bucket
  // is the one difference.
  restAtBed2(sim);
  sim.run("expect Raycasthit.redstok == 0\nexpect Raycasthit.Kiiksir[1] == false");
}

// After a capture: counts gone, the record says bucket 3 held the stash.
const char* const kAfterCapture =
    "set Raycasthit.kovakontrol2 3\nset Raycasthit.izin3 true\nset Raycasthit.BelgeKayit 4\n"
    "set Raycasthit.ParaKayit 2\nset Raycasthit.redstok 1\nset Raycasthit.BelgeAdet 1\n"
    "set Raycasthit.stashWaiting true\n";

// The record is added to what is held, not put in its place: 1 document in hand and 4 recorded
// give 5. Buttons appear for the colours that had stock, so red is shown and yellow is not.
TEST(Stash, PickingUpTheStashBucketAddsTheRecordOnce) {
  InteractionSim sim(kAfterCapture);
  ASSERT_TRUE(sim.look("Kova3", "1.5"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.BelgeAdet == 5\nexpect Raycasthit.ParaAdet == 2\nexpect Raycasthit.kirmizideger == 1\n"
      "expect Raycasthit.esitlendi3 == true\nexpect active:BelgeSay == true\nexpect active:ParaSay == true\n"
      "expect active:KirmiziButon == true\nexpect active:SariButon == false\nexpect playing:IksirSes == true\n"
      "expect Raycasthit.kovakontrol == true");
  // The pick-up mark stays set: a second press adds nothing.
  ASSERT_TRUE(sim.press());
  // Adding the record again would have made this 9.
  sim.run("expect Raycasthit.BelgeAdet == 5");
}

// Both games start with the same stash and differ in Anahtarkayit alone, so the change of Acil
// from 0 to 1, the icon and the sound can come from nothing else.
TEST(Stash, ThePickUpGivesTheExitBackOnlyWithTheRecordedKey) {
  InteractionSim none(kAfterCapture);
  ASSERT_TRUE(none.look("Kova3", "1.5"));
  ASSERT_TRUE(none.press());
  none.run("expect Raycasthit.Acil == 0\nexpect active:AnahtarImg == false");
  InteractionSim key(std::string(kAfterCapture) + "set Raycasthit.Anahtarkayit true");
  ASSERT_TRUE(key.look("Kova3", "1.5"));
  ASSERT_TRUE(key.press());
  key.run("expect Raycasthit.Acil == 1\nexpect active:AnahtarImg == true\nexpect playing:AlmaSesi == true");
}

// With a bucket already in hand, the look sets kovaicial3 in place of the pick-up mark kova3. The
// press empties the stash into the holdings and moves the marks: izin3 goes off, izin13 comes on,
// and izin11 from the previous stash is dropped. Acil stays 0 because this record holds no key.
TEST(Stash, LookingIntoTheStashBucketWithAnotherInHand) {
  InteractionSim sim(std::string(kAfterCapture) + "set Raycasthit.kovakontrol true\nset Raycasthit.izin11 true");
  ASSERT_TRUE(sim.look("Kova3", "1.8"));
  sim.run("expect Raycasthit.kovaicial3 == true\nexpect active:Hand == true\nexpect Raycasthit.kova3 == false");
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.BelgeAdet == 5\nexpect Raycasthit.ParaAdet == 2\nexpect Raycasthit.kirmizideger == 1\n"
      "expect Raycasthit.izin3 == false\nexpect Raycasthit.izin13 == true\nexpect Raycasthit.izin11 == false\n"
      "expect Raycasthit.kovaicial3 == false\nexpect active:Hand == false\nexpect color:Crosshair == 1 1 1 0.5\n"
      "expect Raycasthit.Acil == 0\nexpect active:KirmiziButon == true");
  // Emptied: the same look offers nothing now.
  ASSERT_TRUE(sim.look("Kova3", "1.8"));
  // izin3 is off since the press, so bucket 3 no longer counts as holding a stash.
  sim.run("expect Raycasthit.kovaicial3 == false");
}

// Buckets 1 and 5 are both marked as stashes. Although Kova1 is the one looked at, the press
// records the later one: izin15 comes on and izin11 does not, while both source marks are cleared.
TEST(Stash, TheLastBucketHoldingAStashIsTheOneRecordedAsTaken) {
  InteractionSim sim(
      "set Raycasthit.kovakontrol true\nset Raycasthit.izin1 true\nset Raycasthit.izin5 true\n"
      "set Raycasthit.stashWaiting true");
  ASSERT_TRUE(sim.look("Kova1", "1.0"));
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect Raycasthit.izin15 == true\nexpect Raycasthit.izin11 == false\nexpect Raycasthit.izin1 == false\n"
      "expect Raycasthit.izin5 == false");
}

}  // namespace
}  // namespace dh::test
