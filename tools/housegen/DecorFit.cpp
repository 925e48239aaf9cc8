/*
 * Turns the plan's JSON into rules and piece descriptions, then searches one room for spots that
 * satisfy them. Floor-centre and ceiling pieces are tried on the room's middle axis, while wall
 * pieces are tried along the walls that walls() picks, with onWall() turning a distance into a
 * spot and a box. fits() judges each box and take() records the accepted ones, so one DecorFit
 * carries state between place() calls and earlier entries get first choice. Pieces that find no
 * spot are left out without an error.
 */
#include "DecorFit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Build.h"

namespace dh::housegen {
namespace {

constexpr float kStep = 0.25f;  // how far along a wall the next try lies

bool northOrSouth(Side s) { return s == Side::North || s == Side::South; }

Mount readMount(const std::string& m) {
  if (m == "stand") return Mount::Stand;
  if (m == "hang") return Mount::Hang;
  if (m == "centre") return Mount::Centre;
  if (m == "ceiling") return Mount::Ceiling;
  throw std::runtime_error("no decor mount named " + m);
}

}  // namespace

// Keys missing from the plan keep the defaults of DecorRules.
DecorRules readDecorRules(const Json& clear, float wallHeight) {
  DecorRules r;
  r.doorway = clear.value("doorway", r.doorway);
  r.object = clear.value("object", r.object);
  r.between = clear.value("between", r.between);
  r.hungDoorway = clear.value("hungDoorway", r.hungDoorway);
  r.hungObject = clear.value("hungObject", r.hungObject);
  r.light = clear.value("light", r.light);
  r.wallHeight = wallHeight;
  return r;
}

DecorPiece readDecorPiece(const Json& piece) {
  DecorPiece p;
  p.mount = readMount(piece.at("mount"));
  p.size = readVec3(piece.at("size"));
  p.lift = piece.value("lift", 0.0f);
  p.outerOnly = piece.value("outer", false);
  if (piece.contains("span")) p.span = readVec2(piece.at("span"));
  // buildDecor gives a collider only to pieces marked solid, so the mark is demanded here.
  if (p.mount == Mount::Stand && !piece.value("solid", false))
    throw std::runtime_error("a standing decor piece must be solid, or players walk through it");
  return p;
}

std::vector<Vec2> floorLightsOf(const Json& house, int index) {
  std::vector<Vec2> out;
  for (const Json& f : house.at("floors"))
    if (f.at("index") == index && f.contains("lights"))
      for (const Json& l : f.at("lights")) out.push_back(readVec2(l));
  return out;
}

DecorFit::DecorFit(DecorRules rules, Room room, float floorY, std::vector<Box> occupied, std::vector<Vec2> lights)
    : rules_(rules),
      room_(std::move(room)),
      floorY_(floorY),
      occupied_(std::move(occupied)),
      lights_(std::move(lights)) {
  // Tests the member, as the parameter `room` has already been moved from.
  if (room_.area.size().x * room_.area.size().y < 6)
    throw std::runtime_error("a decorated room is smaller than 6 m²: its point lies in a doorway or a passage");
}

std::vector<Side> DecorFit::walls(const DecorPiece& piece, const std::string& which) const {
  std::vector<Side> out;
  for (Side s : kSides) {
    if (piece.outerOnly && !room_.outer[int(s)]) continue;
    // A wall is compared with its neighbour round the corner. In a square room they tie, so all
    // four walls count as long and "short" yields none.
    const bool longer = room_.wallLength(s) >= room_.wallLength(northOrSouth(s) ? Side::East : Side::North);
    if ((which == "long" && !longer) || (which == "short" && longer)) continue;
    if (which != "any" && which != "long" && which != "short") throw std::runtime_error("no wall choice " + which);
    out.push_back(s);
  }
  // Quiet walls first: fewest openings, then the longest.
  std::stable_sort(out.begin(), out.end(), [&](Side a, Side b) {
    if (room_.openingsOn(a) != room_.openingsOn(b)) return room_.openingsOn(a) < room_.openingsOn(b);
    return room_.wallLength(a) > room_.wallLength(b);
  });
  return out;
}

// `along` is where the piece's middle falls, measured from the wall's start; a piece that would
// overhang either end is refused and the outputs stay untouched. The spot's lift is relative to
// the floor, while the box includes floorY_ to be comparable with the occupied boxes.
bool DecorFit::onWall(const DecorPiece& piece, Side side, float along, Spot& spot, Box& box) const {
  const float length = room_.wallLength(side);
  if (along < piece.size.x / 2 || along > length - piece.size.x / 2) return false;
  const Vec2 start = room_.wallStart(side), dir = (room_.wallEnd(side) - start) / length, in = Room::inward(side);
  const float standoff = piece.mount == Mount::Stand ? 0.02f : 0.005f;
  // Half the depth plus the standoff puts the back just off the wall: a standing piece 0.3 deep
  // has its centre 0.17 m out.
  spot.at = start + dir * along + in * (piece.size.z / 2 + standoff);
  spot.lift = piece.lift;
  spot.yaw = yawFacingIn(side);
  spot.size = piece.size;
  const Vec2 half =
      northOrSouth(side) ? Vec2(piece.size.x, piece.size.z) / 2.0f : Vec2(piece.size.z, piece.size.x) / 2.0f;
  box.lo = Vec3(spot.at.x - half.x, floorY_ + piece.lift, spot.at.y - half.y);
  box.hi = Vec3(spot.at.x + half.x, floorY_ + piece.lift + piece.size.y, spot.at.y + half.y);
  return true;
}

bool DecorFit::fits(const DecorPiece& piece, const Box& box) const {
  const Rect plan = box.plan();
  const Rect& area = room_.area;
  constexpr float kEps = 1e-3f;
  if (plan.lo.x < area.lo.x - kEps || plan.lo.y < area.lo.y - kEps || plan.hi.x > area.hi.x + kEps ||
      plan.hi.y > area.hi.y + kEps)
    return false;
  auto anyOf = [](const std::vector<Box>& boxes, auto test) { return std::any_of(boxes.begin(), boxes.end(), test); };
  auto nearOpening = [&](float d) {
    return std::any_of(room_.openings.begin(), room_.openings.end(), [&](const Rect& o) { return gap(plan, o) < d; });
  };
  // Standing pieces keep plan distances from furniture and each other, whatever the heights. Tests
  // against hung_ use whole boxes, so a picture high enough above a low table does not block it.
  switch (piece.mount) {
    case Mount::Stand:
      return !nearOpening(rules_.doorway) &&
             !anyOf(occupied_, [&](const Box& o) { return gap(plan, o.plan()) < rules_.object; }) &&
             !anyOf(standing_, [&](const Box& o) { return gap(plan, o.plan()) < rules_.between; }) &&
             !anyOf(hung_, [&](const Box& o) { return box.overlaps(o.grown(0.05f)); });
    case Mount::Hang:
      return !nearOpening(rules_.hungDoorway) &&
             !anyOf(occupied_, [&](const Box& o) { return box.grown(rules_.hungObject).overlaps(o); }) &&
             !anyOf(standing_, [&](const Box& o) { return box.grown(0.05f).overlaps(o); }) &&
             !anyOf(hung_, [&](const Box& o) { return box.grown(0.1f).overlaps(o); });
    case Mount::Ceiling:
      // Measured from the piece's centre, not its edge.
      return std::none_of(lights_.begin(), lights_.end(),
                          [&](Vec2 l) { return glm::length(l - plan.centre()) < rules_.light; }) &&
             !anyOf(occupied_, [&](const Box& o) { return box.overlaps(o); }) &&
             !anyOf(hung_, [&](const Box& o) { return box.grown(0.3f).overlaps(o); });
    case Mount::Centre: return true;
  }
  return false;
}

// Centre and ceiling pieces are filed under hung_ too, so later pieces of the other mounts are
// tested against them.
void DecorFit::take(const DecorPiece& piece, const Box& box) {
  (piece.mount == Mount::Stand ? standing_ : hung_).push_back(box);
}

std::vector<Spot> DecorFit::place(const DecorPiece& piece, const Json& entry) {
  std::vector<Spot> out;
  const float every = entry.value("every", 0.0f);
  const Rect& area = room_.area;
  const bool alongX = area.size().x >= area.size().y;
  auto flat = [&](Vec2 at, Vec3 size, float lift) {
    Spot s;
    s.at = at;
    s.lift = lift;
    s.yaw = alongX ? 0 : 90;
    s.size = size;
    // Parts are authored at the catalogue size, so a 2 by 1 rug sized to 3 by 2 stretches its
    // parts by 1.5 and 2.
    s.stretch = Vec2(size.x / piece.size.x, size.z / piece.size.z);
    const Vec2 half = alongX ? Vec2(size.x, size.z) / 2.0f : Vec2(size.z, size.x) / 2.0f;
    return std::make_pair(s, Box{Vec3(at.x - half.x, floorY_ + lift, at.y - half.y),
                                 Vec3(at.x + half.x, floorY_ + lift + size.y, at.y + half.y)});
  };
  if (piece.mount == Mount::Centre || piece.mount == Mount::Ceiling) {
    const float length = alongX ? area.size().x : area.size().y, width = alongX ? area.size().y : area.size().x;
    const Vec3 size =
        piece.span != Vec2(0) ? Vec3(piece.span.x * length, piece.size.y, piece.span.y * width) : piece.size;
    // The top meets the ceiling: with walls of 4 m, a lamp 0.5 high gets a lift of 3.5. The
    // piece's own lift is not used on this path.
    const float lift = piece.mount == Mount::Ceiling ? rules_.wallHeight - size.y : 0;
    std::vector<Vec2> spots{area.centre()};
    if (every > 0) {
      spots.clear();
      const Vec2 axis = alongX ? Vec2(1, 0) : Vec2(0, 1);
      const Vec2 from = alongX ? Vec2(area.lo.x, area.centre().y) : Vec2(area.centre().x, area.lo.y);
      // A 6 m axis with `every` 2 gives 1, 3 and 5. The small margin keeps the last spot when the
      // sum has drifted by rounding.
      for (float t = entry.value("start", every / 2); t <= length - every / 2 + 1e-3f; t += every)
        spots.push_back(from + axis * t);
    }
    for (Vec2 at : spots) {
      auto [spot, box] = flat(at, size, lift);
      if (!fits(piece, box)) continue;
      take(piece, box);
      out.push_back(spot);
    }
    return out;
  }
  const std::vector<Side> sides = walls(piece, entry.value("wall", "any"));
  auto tryAt = [&](Side side, float along) {
    Spot spot;
    Box box;
    // onWall must run first, as it fills the box that fits reads.
    if (!onWall(piece, side, along, spot, box) || !fits(piece, box)) return false;
    take(piece, box);
    out.push_back(spot);
    return true;
  };
  // With `every` set, `count` and `at` are ignored and each chosen wall gets its own row. A place
  // that fails is nudged by up to half a metre either way, then skipped.
  if (every > 0) {
    const float start = entry.value("start", every / 2);
    for (Side side : sides)
      for (float t = start; t <= room_.wallLength(side) - piece.size.x / 2 + 1e-3f; t += every)
        for (float nudge : {0.0f, kStep, -kStep, 2 * kStep, -2 * kStep})
          if (tryAt(side, t + nudge)) break;
    return out;
  }
  const int count = entry.value("count", 1);
  const float at = entry.value("at", 0.5f);
  // Each copy starts again from the quietest wall and the wanted place; the boxes already taken
  // push it further along or onto the next wall.
  for (int k = 0; k < count; ++k) {
    bool placed = false;
    for (Side side : sides) {
      const float length = room_.wallLength(side), from = std::clamp(at * length, 0.0f, length);
      // Tries run 0, +0.25, -0.25, +0.5 and so on. The limit lets the steps cover the whole wall
      // even when `at` is 0 or 1, and onWall refuses those past an end.
      for (int i = 0; !placed && i <= int(2 * length / kStep) + 1; ++i) {
        const int out = (i + 1) / 2;  // whole steps out, alternately after and before the wanted place
        placed = tryAt(side, from + (i % 2 ? 1.0f : -1.0f) * float(out) * kStep);
      }
      if (placed) break;
    }
  }
  return out;
}

}  // namespace dh::housegen
