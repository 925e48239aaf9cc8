#include "Surfaces.h"

#include <algorithm>

#include "Room.h"

namespace dh::housegen {
namespace {

// Planes this far off the wall and the floor: pictures hung 5 mm off the wall and rugs 6 mm above the
// floor stay in front.
constexpr float kLining = 0.003f;

// The stretches of a side's wall line left between its openings, as distances from its start.
std::vector<std::pair<float, float>> wallStretches(const Room& room, Side s) {
  const Vec2 a = room.wallStart(s), b = room.wallEnd(s);
  const float length = glm::length(b - a);
  const Vec2 along = (b - a) / length, in = Room::inward(s);
  std::vector<std::pair<float, float>> gaps;
  for (const Rect& o : room.openings) {
    // An opening of this side lies just beyond it.
    const Vec2 c = o.centre() - a;
    if (std::abs(glm::dot(c, in) + 0.5f * std::abs(glm::dot(o.size(), in))) > 1e-3f) continue;
    const float t = glm::dot(c, along), half = 0.5f * std::abs(glm::dot(o.size(), along));
    if (t + half <= 0 || t - half >= length) continue;
    gaps.emplace_back(t - half, t + half);
  }
  std::sort(gaps.begin(), gaps.end());
  std::vector<std::pair<float, float>> stretches;
  float from = 0;
  for (const auto& [g0, g1] : gaps) {
    if (g0 > from) stretches.emplace_back(from, g0);
    from = std::max(from, g1);
  }
  if (from < length) stretches.emplace_back(from, length);
  return stretches;
}

}  // namespace

void buildSurfaces(Build& b) {
  const Json& sets = b.plan().house.at("surfaces");
  const float wall = b.plan().house.at("levels").at("wall");
  std::map<int, int> count;
  for (const Json& r : b.plan().decor.at("rooms")) {
    const auto set = sets.find(r.at("set").get<std::string>());
    if (set == sets.end()) continue;
    const int floor = r.at("floor");
    const Room room = roomAt(b.grid(floor), readVec2(r.at("at")));
    Node& shell = *b.floor(floor).child("Shell");
    const std::string name = "Room" + std::to_string(++count[floor]);
    Node& group = shell.add(name);
    group.isStatic = true;
    if (set->contains("floor")) {
      const Vec2 c = room.area.centre(), e = room.area.size();
      b.visual(group, "Floor", Vec3(c.x, kLining, c.y), Vec3(e.x, 0, e.y), set->at("floor"), "plane");
    }
    if (!set->contains("walls")) continue;
    int n = 0;
    for (const Side s : kSides) {
      const Vec2 a = room.wallStart(s), along = glm::normalize(room.wallEnd(s) - a), in = Room::inward(s);
      for (const auto& [t0, t1] : wallStretches(room, s)) {
        // A plane (facing up) stood up to face into the room, its length along the wall.
        const Vec2 mid = a + along * (0.5f * (t0 + t1)) + in * kLining;
        Node& lining = b.visual(group, "Wall" + std::to_string(++n), Vec3(mid.x, wall / 2, mid.y),
                                Vec3(t1 - t0, 0, wall), set->at("walls"), "plane");
        lining.rot = Vec3(90, yawFacingIn(s), 0);
      }
    }
  }
}

}  // namespace dh::housegen
