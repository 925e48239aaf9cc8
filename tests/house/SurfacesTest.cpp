// Each room's own wall linings and floor covering: against its walls all along, never across a
// doorway, and as long together as the room's walls are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/housegen/Build.h"
#include "tools/housegen/Structure.h"
#include "tools/housegen/Surfaces.h"

namespace {

using namespace dh::housegen;

struct Built {
  Build b{readPlan(DH_SOURCE_DIR "/scenes/plan")};
  Built() {
    buildStructure(b);
    buildSurfaces(b);
  }
};

dh::Vec3 sizeOf(const Node& n) {
  const Json& s = n.components.at("mesh").at("size");
  return {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
}

TEST(RoomSurfacesTest, LiningsLieAgainstWallsAndLeaveDoorwaysOpen) {
  Built built;
  const Json& sets = built.b.plan().house.at("surfaces");
  int rooms = 0, linings = 0;
  for (const Json& f : built.b.plan().house.at("floors")) {
    const int floor = f.at("index");
    const Grid& grid = built.b.grid(floor);
    const Node& shell = *built.b.floor(floor).child("Shell");
    for (const auto& group : shell.children) {
      if (group->name.rfind("Room", 0) != 0) continue;
      ++rooms;
      for (const auto& part : group->children) {
        SCOPED_TRACE(part->path());
        const dh::Vec3 at = part->pos, size = sizeOf(*part);
        if (part->name == "Floor") {
          EXPECT_EQ(grid.cellAt({at.x, at.z}), '.') << "a covering lies on open floor";
          EXPECT_LT(at.y, 0.005f) << "low enough to keep documents and rugs on top";
          continue;
        }
        ++linings;
        // A plane stood up against the wall, its length along it; walk along it a quarter metre at a time.
        EXPECT_EQ(part->components.at("mesh").at("shape"), "plane");
        const bool alongX = std::abs(std::remainder(part->rot.y, 180.0f)) < 1.0f;
        const float length = size.x;
        EXPECT_NEAR(size.z, built.b.plan().house.at("levels").at("wall").get<float>(), 1e-4f);
        for (float t = -length / 2 + 0.125f; t < length / 2; t += 0.25f) {
          const dh::Vec2 p = alongX ? dh::Vec2(at.x + t, at.z) : dh::Vec2(at.x, at.z + t);
          const dh::Vec2 across = alongX ? dh::Vec2(0, 0.2f) : dh::Vec2(0.2f, 0);
          const char a = grid.cellAt(p - across), c = grid.cellAt(p + across);
          EXPECT_TRUE((a == '#' && c == '.') || (a == '.' && c == '#'))
              << "wall on one side, the room on the other, at " << p.x << ", " << p.y << ": '" << a << c << "'";
        }
        // It faces the room: its normal (the plane's up, turned) points to the open side.
        const dh::Vec3 normal = dh::eulerToQuat(part->rot) * dh::Vec3(0, 1, 0);
        EXPECT_EQ(grid.cellAt(dh::Vec2(at.x, at.z) + dh::Vec2(normal.x, normal.z) * 0.2f), '.');
      }
    }
  }
  // Every decorated room whose set has surfaces got them.
  int expected = 0;
  for (const Json& r : built.b.plan().decor.at("rooms")) expected += sets.contains(r.at("set").get<std::string>());
  EXPECT_EQ(rooms, expected);
  EXPECT_GT(linings, rooms) << "rooms have several walls";
}

}  // namespace
