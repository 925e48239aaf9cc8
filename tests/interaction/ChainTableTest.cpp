// The chain's table itself: all 237 rows in the game's order with their reaches, and an index that
// finds every row under its key and nothing under another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/Diger/ChainIndex.h"
#include "game/Scripts/Diger/RaycasthitChain.h"

namespace dh::test {
namespace {

// A row picked out for checking: its place counted from one, whether its key is compared with the
// hit's tag or its name, and its reach. A strict row holds below the reach, the others up to and
// including it.
struct Landmark {
  int order;
  bool byTag;
  const char* key;
  float reach;
  bool strict;
};

// The landmarks sit mostly at the ends of runs of similar rows and where the reach changes, so a
// row added, lost or moved shows up as a shifted neighbour.
TEST(ChainTable, RowsStandInTheGamesOrderWithTheirReaches) {
  const auto rows = interaction::targetChain().entries();
  ASSERT_EQ(rows.size(), 237u);
  const std::vector<Landmark> landmarks = {
      {1, false, "EvAnahtari", 1.8f, false},
      {2, true, "Kirmiziİksir1", 1.8f, false},
      {6, true, "Sariİksir1", 1.8f, false},
      {13, true, "Yesilİksir4", 1.8f, false},
      {14, true, "Belgeler", 2.25f, false},
      {15, true, "Paralar", 2.25f, false},
      {16, false, "Belge1", 2.25f, false},
      {18, false, "Belge3", 2.4f, false},
      {28, false, "Belge13", 2.4f, false},
      {45, false, "Belge30", 2.25f, false},
      {55, false, "ParaCantasi10", 2.25f, false},
      {56, false, "GothicCommode_01_door01.004 (1)", 1.8f, false},
      {135, false, "vintage_wooden_drawer_01_drawer04.005", 1.8f, false},
      {136, true, "yatak0", 2.1f, false},
      {142, true, "dondolap1", 2.4f, false},
      {195, true, "dondolap54", 2.4f, false},
      {196, true, "Sariİksir1", 1.8f, false},
      {200, true, "Kirmiziİksir1", 2.1f, false},
      {201, true, "Kirmiziİksir2", 1.8f, false},
      {208, true, "SiyahYastik1", 2.1f, false},
      {212, true, "Kova1", 1.8f, false},
      {216, true, "KovaM", 1.8f, false},
      {217, true, "KovaKapak", 1.8f, false},
      {218, true, "Fener1", 1.8f, false},
      {219, true, "Fener2", 1.8f, true},
      {222, true, "Fener5", 1.8f, true},
      {223, true, "EskiKoltuk1", 2.1f, false},
      {229, true, "Ottoman1", 1.95f, false},
      {236, true, "Minder6", 2.1f, false},
      {237, true, "Masa", 1.8f, false},
  };
  for (const Landmark& l : landmarks) {
    SCOPED_TRACE(l.order);
    // Orders count from one and the span from zero, so order 237 is rows[236].
    const interaction::ChainEntry& e = rows[l.order - 1];
    EXPECT_EQ(e.order, l.order);
    EXPECT_EQ(e.byTag, l.byTag);
    EXPECT_EQ(e.key, l.key);
    // Exact comparison is intended: both sides are float literals of the same value, and a reach
    // that is off by the smallest step would change which hits hold.
    EXPECT_EQ(e.reach, l.reach);
    EXPECT_EQ(e.strict, l.strict);
  }
}

// Rows by name and by tag go into separate indexes, as in the chain, since the same text may not
// match across the two. The row's position serves as the stored value and so also as its priority.
TEST(ChainTable, TheIndexFindsEveryRowUnderItsKeyInTableOrder) {
  const auto rows = interaction::targetChain().entries();
  interaction::ChainIndex names, tags;
  for (std::size_t i = 0; i < rows.size(); ++i)
    (rows[i].byTag ? tags : names).add(rows[i].key, static_cast<std::uint16_t>(i));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& found = (rows[i].byTag ? tags : names).find(rows[i].key);
    EXPECT_NE(std::find(found.begin(), found.end(), i), found.end()) << rows[i].key;
    // Ascending order matters because the first row that holds wins; an unsorted list could offer
    // a later row before an earlier one.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << rows[i].key;
    // No other key may share the list, for example through a hash collision.
    for (std::uint16_t j : found) EXPECT_EQ(rows[j].key, rows[i].key);
  }
  // Keys differ only in a suffix or in case: each finds its own row alone.
  EXPECT_EQ(names.find("GothicCommode_01_door01.004").size(), 1u);
  // Belge1 exists with a capital only, so the lower-case spelling must find nothing.
  EXPECT_TRUE(names.find("belge1").empty());
  EXPECT_TRUE(names.find("").empty());
  // Belge1 is a key by name, so the tag index must not know it.
  EXPECT_TRUE(tags.find("Belge1").empty());
  // Rows 2 and 200 share this tag, with reaches 1.8 and 2.1.
  EXPECT_EQ(tags.find("Kirmiziİksir1").size(), 2u);  // the hint row and the take row
}

}  // namespace
}  // namespace dh::test
