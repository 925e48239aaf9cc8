// The decoration of the house stays decoration: nothing of it is taken for something the hand works
// with, nothing of it shines, and what of it is solid stands against a wall, clear of the doorways, the
// stairwell and everything the game's scripts act on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Scripts/Diger/RaycasthitChain.h"
#include "tests/support/Sim.h"
#include "tools/housegen/Build.h"

namespace {

using dh::Object;
using dh::Vec2;
using dh::Vec3;

constexpr float kClear = 1.5f;     // from a doorway, the stairwell or a thing the game works with
constexpr float kAgainst = 0.05f;  // a standing piece's back from its wall

struct Plan {
  Vec2 lo, hi;
};

float gap(const Plan& a, const Plan& b) {
  const float dx = std::max({0.0f, a.lo.x - b.hi.x, b.lo.x - a.hi.x});
  const float dz = std::max({0.0f, a.lo.y - b.hi.y, b.lo.y - a.hi.y});
  return std::hypot(dx, dz);
}

Plan footprint(const Object& o) {
  const Vec3 half = o.collider->size * 0.5f;
  Plan p{Vec2(1e9f), Vec2(-1e9f)};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z);
    const Vec3 w = o.position() + o.rotation() * (o.collider->center + corner);
    p.lo = glm::min(p.lo, Vec2(w.x, w.z));
    p.hi = glm::max(p.hi, Vec2(w.x, w.z));
  }
  return p;
}

bool under(const Object& o, const std::string& name) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->name() == name) return true;
  return false;
}

int floorOf(float y) { return int(std::floor((y - 1.8f) / 4.2f + 1e-3f)) - 2; }

// The cells of a floor drawing the player passes through: the gaps in its walls (an open cell with wall
// within two cells on both sides across, and open floor on both sides along) and the stairwell's mouths.
std::vector<Plan> passages(const dh::housegen::Grid& g) {
  auto at = [&](int c, int r) { return g.at(c, r); };
  auto wallWithin2 = [&](int c, int r, int dc, int dr) {
    return at(c + dc, r + dr) == '#' || (at(c + dc, r + dr) == '.' && at(c + 2 * dc, r + 2 * dr) == '#');
  };
  std::vector<Plan> out;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) {
      const char k = at(c, r);
      const bool gapAcrossX =
          k == '.' && wallWithin2(c, r, -1, 0) && wallWithin2(c, r, 1, 0) && at(c, r - 1) == '.' && at(c, r + 1) == '.';
      const bool gapAcrossZ =
          k == '.' && wallWithin2(c, r, 0, -1) && wallWithin2(c, r, 0, 1) && at(c - 1, r) == '.' && at(c + 1, r) == '.';
      const bool stairMouth =
          k == 'S' && (at(c - 1, r) == '.' || at(c + 1, r) == '.' || at(c, r - 1) == '.' || at(c, r + 1) == '.');
      if (!stairMouth && !gapAcrossX && !gapAcrossZ) continue;
      const Vec2 lo(g.origin().x + c * g.cell(), g.origin().y + (g.rows() - 1 - r) * g.cell());
      out.push_back({lo, lo + Vec2(g.cell())});
    }
  return out;
}

// Whether a straight line between two points crosses no wall cell of the drawing: what lies beyond a wall
// is not in the way of a piece in front of it.
bool inSight(const dh::housegen::Grid& g, Vec2 a, Vec2 b) {
  const int steps = int(glm::length(b - a) / 0.1f) + 1;
  for (int i = 1; i < steps; ++i)
    if (g.cellAt(a + (b - a) * (float(i) / float(steps))) == '#') return false;
  return true;
}

// The distance from a footprint to the nearest wall cell of the drawing.
float toWall(const dh::housegen::Grid& g, const Plan& p) {
  float best = 1e9f;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c)
      if (g.at(c, r) == '#') {
        const Vec2 lo(g.origin().x + c * g.cell(), g.origin().y + (g.rows() - 1 - r) * g.cell());
        best = std::min(best, gap(p, {lo, lo + Vec2(g.cell())}));
      }
  return best;
}

TEST(HouseDecor, IsNeverTakenForAThingOfTheGameAndGivesNoLight) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("load"));
  std::set<std::string> names, tags;
  for (const dh::interaction::ChainEntry& e : dh::interaction::targetChain().entries())
    (e.byTag ? tags : names).insert(e.key);
  int pieces = 0;
  for (const auto& o : sim.runtime().objects()) {
    if (!under(*o, "Decor")) continue;
    ++pieces;
    EXPECT_EQ(o->tag(), "Untagged") << o->path();
    EXPECT_FALSE(names.count(o->name())) << o->path() << " is named like a thing the hand takes";
    EXPECT_FALSE(o->light) << o->path();
    EXPECT_TRUE(o->isStatic) << o->path();
  }
  EXPECT_GT(pieces, 1000) << "the rooms are decorated";
}

TEST(HouseDecor, SolidPiecesStandAgainstAWallClearOfDoorwaysStairsAndTheThingsOfTheGame) {
  dh::Sim sim(DH_SOURCE_DIR "/scenes/house.json");
  ASSERT_TRUE(sim.run("load"));
  const dh::housegen::Plan plan = dh::housegen::readPlan(DH_SOURCE_DIR "/scenes/plan");
  dh::housegen::Build build(plan);
  std::set<std::string> names, tags;
  for (const dh::interaction::ChainEntry& e : dh::interaction::targetChain().entries())
    (e.byTag ? tags : names).insert(e.key);
  // What the game works with: every object the chain takes, every swinging door and the exit door.
  std::vector<const Object*> things;
  for (const auto& o : sim.runtime().objects())
    if (!under(*o, "Decor") &&
        (names.count(o->name()) || tags.count(o->tag()) || o->hinge() || o->name() == "ExitDoor"))
      things.push_back(o.get());
  ASSERT_GT(things.size(), 200u);

  int solid = 0;
  for (const auto& o : sim.runtime().objects()) {
    if (!under(*o, "Decor") || !o->collider) continue;
    ++solid;
    const int floor = floorOf(o->position().y);
    const dh::housegen::Grid& grid = build.grid(floor);
    const Plan p = footprint(*o);
    EXPECT_LE(toWall(grid, p), kAgainst) << o->path() << " stands away from the walls";
    const Vec2 centre = (p.lo + p.hi) * 0.5f;
    for (const Plan& door : passages(grid))
      if (inSight(grid, centre, (door.lo + door.hi) * 0.5f)) {
        EXPECT_GE(gap(p, door), kClear - 1e-3f)
            << o->path() << " near the passage at " << door.lo.x << " " << door.lo.y;
      }
    for (const Object* t : things) {
      const Vec2 at(t->position().x, t->position().z);
      if (floorOf(t->position().y + 0.01f) != floor || !inSight(grid, centre, at)) continue;
      EXPECT_GE(gap(p, {at, at}), kClear) << o->path() << " near " << t->path();
    }
  }
  EXPECT_GT(solid, 150);
}

}  // namespace
