// Where the decorator sets pieces out in a small drawn room: against the walls, clear of the doorway and
// of the furniture already there, windows only on walls that face outside, nothing where nothing fits.
#include <gtest/gtest.h>

#include "tools/housegen/DecorFit.h"

namespace {

using namespace dh::housegen;
using dh::Vec2;
using dh::Vec3;

// 8 × 4 m of floor; the north and west walls face outside, a doorway in the south wall leads to a
// passage, the east wall is shared with a neighbour.
Grid drawing() {
  // clang-format off
  return Grid({"           ",
               "##########.",
               "#........#.",
               "#........#.",
               "#........#.",
               "#........#.",
               "###..######",
               "#.........."},
              Vec2(0, 0), 1);
  // clang-format on
}

// The plan's y becomes the world's z, and the box stands on floor height 0.
Box boxAt(Vec2 lo, Vec2 hi, float height) { return Box{Vec3(lo.x, 0, lo.y), Vec3(hi.x, height, hi.y)}; }

// Turns a spot back into the world box it fills, so a test can measure what was really placed. It
// reads the spot's position as the centre of the footprint and its lift as the height of the
// underside above the floor.
Box boxOf(const Spot& s, float floorY = 0) {
  // A quarter turn either way swaps width and depth on the plan: a 1.7 by 0.1 piece at yaw 90
  // reaches 0.05 along x and 0.85 along z. The one degree of slack absorbs float rounding.
  const bool across = std::abs(std::abs(s.yaw) - 90) < 1;
  const Vec2 half = across ? Vec2(s.size.z, s.size.x) / 2.0f : Vec2(s.size.x, s.size.z) / 2.0f;
  return Box{Vec3(s.at.x - half.x, floorY + s.lift, s.at.y - half.y),
             Vec3(s.at.x + half.x, floorY + s.lift + s.size.y, s.at.y + half.y)};
}

TEST(DecorFit, TheRoomIsItsOpenRectangleWithItsDoorwayAndItsOutsideWalls) {
  const Room room = roomAt(drawing(), Vec2(4.5f, 3.5f));
  EXPECT_EQ(room.area.lo, Vec2(1, 2));
  EXPECT_EQ(room.area.hi, Vec2(9, 6));
  // Openings count by cell: the one doorway is two cells wide, x 3 to 5.
  EXPECT_EQ(room.openingsOn(Side::South), 2);
  EXPECT_EQ(room.openingsOn(Side::North) + room.openingsOn(Side::East) + room.openingsOn(Side::West), 0);
  EXPECT_TRUE(room.outer[int(Side::North)]);
  EXPECT_TRUE(room.outer[int(Side::West)]);
  EXPECT_FALSE(room.outer[int(Side::South)]);
  EXPECT_FALSE(room.outer[int(Side::East)]);
}

TEST(DecorFit, StandingPiecesKeepToTheWallsClearOfTheDoorwayTheFurnitureAndEachOther) {
  const Room room = roomAt(drawing(), Vec2(4.5f, 3.5f));
  const Box chest = boxAt(Vec2(7.5f, 5.4f), Vec2(8.5f, 6), 1);  // against the north wall, near the east corner
  DecorFit fit(DecorRules{}, room, 0, {chest}, {});
  DecorPiece crate;
  crate.size = Vec3(0.7f);
  // More crates are asked for than can fit, so placing has to stop by itself; the lower bound
  // below keeps the loop from passing on an empty result.
  const auto spots = fit.place(crate, {{"piece", "crate"}, {"count", 30}});
  ASSERT_GT(spots.size(), 3u);
  ASSERT_LT(spots.size(), 30u) << "the room holds fewer than thirty";
  const Rect doorway{Vec2(3, 1), Vec2(5, 2)};
  for (size_t i = 0; i < spots.size(); ++i) {
    const Box b = boxOf(spots[i]);
    const Rect p = b.plan();
    // Negative when a crate pokes through a wall, hence the check on both sides.
    const float toWall = std::min({p.lo.x - 1, 9 - p.hi.x, p.lo.y - 2, 6 - p.hi.y});
    EXPECT_LE(toWall, 0.05f) << i;
    EXPECT_GE(toWall, 0.0f) << i;
    // This rules out the south-west corner: a crate there would end at x 1.7, only 1.3 from the
    // doorway.
    EXPECT_GE(gap(p, doorway), 1.5f) << i;
    EXPECT_GE(gap(p, chest.plan()), 1.5f) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_GE(gap(p, boxOf(spots[j]).plan()), 0.15f) << i << " " << j;
  }
}

TEST(DecorFit, HungAndCentredPiecesFollowTheirOwnRules) {
  const Room room = roomAt(drawing(), Vec2(4.5f, 3.5f));
  struct Case {
    const char* what;
    DecorPiece piece;
    Json entry;
    size_t spots;
  };
  DecorPiece window;
  window.mount = Mount::Hang, window.size = Vec3(1.7f, 2, 0.1f), window.lift = 0.9f, window.outerOnly = true;
  DecorPiece picture;
  picture.mount = Mount::Hang, picture.size = Vec3(0.6f, 0.8f, 0.03f), picture.lift = 1.35f;
  DecorPiece rug;
  // The span is a share of the room: half of 8 by 4 gives the 4 by 2 rug expected below, with its
  // thickness kept.
  rug.mount = Mount::Centre, rug.size = Vec3(1, 0.01f, 1), rug.span = Vec2(0.5f, 0.5f);
  DecorPiece wardrobe;
  wardrobe.size = Vec3(9, 2, 0.6f);
  const Case cases[] = {
      {"one window per outside wall", window, {{"piece", "w"}, {"count", 4}}, 4},
      {"pictures every 2 m along the long walls, none over the doorway",
       picture,
       {{"piece", "p"}, {"wall", "long"}, {"every", 2}},
       7},
      {"one rug", rug, {{"piece", "r"}}, 1},
      {"a piece longer than every wall", wardrobe, {{"piece", "x"}}, 0},
  };
  for (const Case& c : cases) {
    // A fresh fit for each case, so pieces set out in one take no space from the next.
    DecorFit fit(DecorRules{}, room, 0, {}, {});
    const auto spots = fit.place(c.piece, c.entry);
    EXPECT_EQ(spots.size(), c.spots) << c.what;
    for (const Spot& s : spots) {
      if (c.piece.outerOnly) {
        // Near the north wall or the west one. A 1.7 wide window on the south wall has its centre
        // at x 1.85 or more, so it cannot slip through the second test.
        EXPECT_TRUE(s.at.y > 5.5f || s.at.x < 1.5f) << c.what << " on an inside wall";
      }
      if (c.piece.mount == Mount::Centre) {
        EXPECT_EQ(s.at, Vec2(5, 4)) << c.what;
        EXPECT_EQ(s.size, Vec3(4, 0.01f, 2)) << c.what;
      }
    }
  }
}

}  // namespace
