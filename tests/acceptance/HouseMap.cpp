/*
 * Turns the house's drawn floor plans, and furniture found by rays, into a grid of walkable cells
 * over all floors, then answers route and place questions on it. The constructor fills the grid
 * and the stair links; the other methods only read them, so furniture moved later goes unnoticed.
 * World points become cells through nodeAt, and one search fills distances and back links from a
 * start. Those serve many goals at once through at and routeAlong, while route runs a search of
 * its own that ends at its goal.
 */
#include "tests/acceptance/HouseMap.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "tools/housegen/Grid.h"

namespace dh::bot {
namespace {

constexpr float kOriginX = -36, kOriginZ = -12;
// The stairwell's two lanes: a flight on lane A climbs from its foot south of the well to its head north
// of it on the floor above; lane B the other way round. Which lane climbs from which floor.
struct Flight {
  // The floor the flight climbs from; its head lies on floor + 1. The first entry climbs at x = -1
  // from z = 2 on floor -2 to z = 12 on floor -1.
  int floor;
  float x, footZ, headZ;
};
constexpr float kLaneA = -1, kLaneB = 1, kSouth = 2, kNorth = 12;
constexpr Flight kFlights[] = {
    {-2, kLaneA, kSouth, kNorth}, {-1, kLaneB, kNorth, kSouth}, {0, kLaneA, kSouth, kNorth},
    {1, kLaneB, kNorth, kSouth},  {2, kLaneA, kSouth, kNorth},
};
// Furniture is whatever solid the view down from under the ceiling meets above a step's height.
constexpr float kProbeFrom = 3.8f, kProbeTo = 0.4f;

}  // namespace

// Works in three passes: cells that are open in the drawing and free of furniture, then cells with
// room around them, then the stairs between floors. Without a runtime the drawing alone decides.
HouseMap::HouseMap(const std::string& planDir, Runtime* rt) {
  const int floors = kHighest - kLowest + 1;
  std::vector<char> free(std::size_t(floors * kRows * kCols), 0);
  for (int f = kLowest; f <= kHighest; ++f) {
    const auto drawing =
        housegen::Grid::read(planDir + "/floor" + std::to_string(f) + ".txt", Vec2(kOriginX, kOriginZ), 1.0f);
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const Vec2 c = spotOf(index(f, col, row)).xz;
        if (drawing.cellAt(c) != '.') continue;
        RayHit hit;
        const Vec3 from(c.x, floorY(f) + kProbeFrom, c.y);
        // The ray covers 3.4 m, from 3.8 m down to 0.4 m above the floor, so anything lower does
        // not block the cell.
        if (rt && rt->raycast(from, Vec3(0, -1, 0), kProbeFrom - kProbeTo, hit)) continue;
        free[index(f, col, row)] = 1;
      }
  }
  // The outermost rows and columns stay 0, which lets the pass below read all eight neighbours
  // without leaving the grid.
  walkable_.assign(free.size(), 0);
  for (int f = kLowest; f <= kHighest; ++f)
    for (int row = 1; row + 1 < kRows; ++row)
      for (int col = 1; col + 1 < kCols; ++col) {
        // One blocked cell among the nine closes the middle one, which keeps routes a cell away
        // from walls and furniture. It needs the finished free grid, hence a separate pass.
        bool all = true;
        for (int dr = -1; dr <= 1 && all; ++dr)
          for (int dc = -1; dc <= 1 && all; ++dc) all = free[index(f, col + dc, row + dr)] != 0;
        walkable_[index(f, col, row)] = all;
      }
  for (const Flight& fl : kFlights) {
    const auto foot = nodeAt({fl.floor, {fl.x, fl.footZ}});
    const auto head = nodeAt({fl.floor + 1, {fl.x, fl.headZ}});
    if (!foot || !head) continue;
    // The length is that of the slope: the floor height and the 10 m between foot and head as the
    // sides of a right triangle.
    stairs_.push_back({index(foot->floor, foot->col, foot->row), index(head->floor, head->col, head->row),
                       std::hypot(kStep, fl.headZ - fl.footZ)});
  }
}

int HouseMap::floorAt(float bodyY) {
  // A body 1 m above kBase gives kLowest, and each further kStep one floor more. Rounding picks
  // the nearest floor while the body is between two.
  const int f = int(std::lround((bodyY - 1.0f - kBase) / kStep)) + kLowest;
  return std::clamp(f, kLowest, kHighest);
}

std::optional<HouseMap::Node> HouseMap::nodeAt(const Spot& s) const {
  // Rounds down rather than towards zero: x = -36.1 gives column -1 and is refused, where a plain
  // cast would give column 0.
  const int col = int(std::floor((s.xz.x - kOriginX) / kCell));
  const int row = int(std::floor((s.xz.y - kOriginZ) / kCell));
  if (s.floor < kLowest || s.floor > kHighest || col < 0 || col >= kCols || row < 0 || row >= kRows)
    return std::nullopt;
  return Node{s.floor, col, row};
}

Spot HouseMap::spotOf(int node) const {
  // Undoes index: columns run fastest, then rows, then floors counted from kLowest. The spot is
  // the cell's centre, so nodeAt leads back to the same cell.
  const int col = node % kCols, row = (node / kCols) % kRows, floor = node / (kCols * kRows) + kLowest;
  return {floor, {kOriginX + (float(col) + 0.5f) * kCell, kOriginZ + (float(row) + 0.5f) * kCell}};
}

// Checks the column and row only; the floor must already be in range.
bool HouseMap::clear(int floor, int col, int row) const {
  return col >= 0 && col < kCols && row >= 0 && row < kRows && walkable_[index(floor, col, row)];
}

bool HouseMap::walkable(const Spot& s) const {
  const auto n = nodeAt(s);
  return n && clear(n->floor, n->col, n->row);
}

bool HouseMap::straight(const Spot& a, const Spot& b) const {
  if (a.floor != b.floor) return false;
  const float length = glm::length(b.xz - a.xz);
  // Samples lie roughly 0.1 m apart with both ends included; at least one step keeps the division
  // valid when the points coincide.
  const int samples = std::max(1, int(length / 0.1f));
  for (int i = 0; i <= samples; ++i)
    if (!walkable({a.floor, glm::mix(a.xz, b.xz, float(i) / float(samples))})) return false;
  return true;
}

HouseMap::Distances HouseMap::search(const Spot& start, std::optional<Spot> goal) const {
  Distances st{std::vector<float>(walkable_.size(), INFINITY), std::vector<int>(walkable_.size(), -1)};
  const auto s = nodeAt(start);
  // A start off the grid leaves every cell at infinity, that is, unreachable.
  if (!s) return st;
  const int si = index(s->floor, s->col, s->row);
  const auto g = goal ? nodeAt(*goal) : std::nullopt;
  const int gi = g ? index(g->floor, g->col, g->row) : -1;
  // Towards a goal the straight distance guides the search; without one it reaches everything.
  auto guess = [&](int n) {
    if (gi < 0) return 0.0f;
    const Spot p = spotOf(n), gs = spotOf(gi);
    return glm::length(p.xz - gs.xz) + kStep * float(std::abs(p.floor - gs.floor));
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  auto relax = [&](int from, int to, float step) {
    // Only a strictly shorter way replaces the known one, so the start, at 0 metres, never gets a
    // back link and ends every chain.
    if (st.metres[from] + step >= st.metres[to]) return;
    st.metres[to] = st.metres[from] + step;
    st.from[to] = from;
    open.push({st.metres[to] + guess(to), to});
  };
  st.metres[si] = 0;
  open.push({guess(si), si});
  // A body standing closer to a wall or a piece of furniture than the map keeps starts from the open
  // cells next to it.
  if (!clear(s->floor, s->col, s->row))
    for (int dr = -3; dr <= 3; ++dr)
      for (int dc = -3; dc <= 3; ++dc)
        if (clear(s->floor, s->col + dc, s->row + dr))
          relax(si, index(s->floor, s->col + dc, s->row + dr), kCell * std::hypot(float(dr), float(dc)));
  while (!open.empty()) {
    const auto [priority, n] = open.top();
    open.pop();
    // Cells not yet settled may hold unfinished distances here, so a search with a goal serves
    // that goal alone.
    if (n == gi) break;
    // A cell queued at 5 and later at 4 is handled at 4; the entry at 5 is then dropped here.
    if (priority > st.metres[n] + guess(n)) continue;  // a stale entry
    const Node at = *nodeAt(spotOf(n));
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        if ((dr == 0 && dc == 0) || !clear(at.floor, at.col + dc, at.row + dr)) continue;
        // A diagonal step only past two open sides, so that no corner is cut.
        if (dr != 0 && dc != 0 && !(clear(at.floor, at.col + dc, at.row) && clear(at.floor, at.col, at.row + dr)))
          continue;
        relax(n, index(at.floor, at.col + dc, at.row + dr), kCell * std::hypot(float(dr), float(dc)));
      }
    // Stairs work both ways at the same cost and are the only links between floors.
    for (const Stair& stair : stairs_) {
      if (stair.foot == n) relax(n, stair.head, stair.length);
      if (stair.head == n) relax(n, stair.foot, stair.length);
    }
  }
  return st;
}

HouseMap::Distances HouseMap::distancesFrom(const Spot& from) const { return search(from, std::nullopt); }

float HouseMap::at(const Distances& d, const Spot& s) const {
  const auto n = nodeAt(s);
  return n ? d.metres[index(n->floor, n->col, n->row)] : INFINITY;
}

std::optional<std::vector<Spot>> HouseMap::route(const Spot& from, const Spot& to) const {
  return routeAlong(search(from, to), to);
}

std::optional<std::vector<Spot>> HouseMap::routeAlong(const Distances& st, const Spot& to) const {
  const auto goal = nodeAt(to);
  // The goal must be walkable itself, although the start need not be.
  if (!goal || !clear(goal->floor, goal->col, goal->row)) return std::nullopt;
  int n = index(goal->floor, goal->col, goal->row);
  if (!std::isfinite(st.metres[n])) return std::nullopt;
  // Follows the back links from the goal, putting each cell in front. The route thus begins at the
  // centre of the start's cell, and is a single point if that is also the goal's.
  std::vector<Spot> cells{spotOf(n)};
  while (st.from[n] >= 0) cells.insert(cells.begin(), spotOf(n = st.from[n]));
  // Keeps only the corners: from each kept point, the farthest cell still in a straight walkable line.
  std::vector<Spot> legs{cells.front()};
  std::size_t at = 0;
  while (at + 1 < cells.size()) {
    // The next cell is accepted untested, so the loop always advances, even from a start too close
    // to a wall. As straight refuses a change of floor, a flight's foot and head both stay in the
    // route.
    std::size_t next = at + 1;
    if (cells[next].floor == cells[at].floor)
      while (next + 1 < cells.size() && straight(cells[at], cells[next + 1])) ++next;
    legs.push_back(cells[next]);
    at = next;
  }
  return legs;
}

// Gives the far ends of the flights touching this floor: for floor 0, the foot on floor -1 and the
// head on floor 1, both at z = 12.
std::vector<Spot> HouseMap::stairsFrom(int floor) const {
  std::vector<Spot> ends;
  for (const Stair& s : stairs_) {
    const Spot foot = spotOf(s.foot), head = spotOf(s.head);
    if (foot.floor == floor) ends.push_back(head);
    if (head.floor == floor) ends.push_back(foot);
  }
  return ends;
}

// Distances are straight lines with both limits included, nearest first. Walls between are
// ignored, so a place returned may still have no route to it.
std::vector<Spot> HouseMap::around(int floor, Vec2 xz, float nearest, float farthest) const {
  std::vector<std::pair<float, Spot>> found;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) {
      if (!clear(floor, col, row)) continue;
      const Spot s = spotOf(index(floor, col, row));
      const float d = glm::length(s.xz - xz);
      if (d >= nearest && d <= farthest) found.push_back({d, s});
    }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Spot> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace dh::bot
