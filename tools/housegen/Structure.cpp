#include "Structure.h"

#include <cmath>

namespace dh::housegen {
namespace {

// The stairwell holds two lanes side by side: lane A climbs toward +z, lane B toward -z, and the
// flights alternate between them so that each floor's landing leads straight to the next flight.
enum class Lane { Flight, Hole, Solid };

struct Stairwell {
  float x, z, lane, length;
  const Json* flights;
  // What lane `name` holds on floor `index`: its own flight up, the hole the flight from below comes
  // up through, or plain floor.
  Lane state(const std::string& name, int index) const {
    const auto up = flights->find(std::to_string(index));
    if (up != flights->end() && *up == name) return Lane::Flight;
    const auto below = flights->find(std::to_string(index - 1));
    if (below != flights->end() && *below == name) return Lane::Hole;
    return Lane::Solid;
  }
  float laneX(const std::string& name) const { return x + (name == "A" ? 0.5f : 1.5f) * lane; }
};

Stairwell stairwell(const Build& b) {
  const Json& s = b.plan().house.at("stairwell");
  return {s.at("x"), s.at("z"), s.at("lane"), s.at("length"), &s.at("flights")};
}

void slabs(Build& b, Node& parent, const Grid& grid, float top, const std::string& look, const std::string& prefix) {
  const float t = b.plan().house.at("levels").at("slab");
  int n = 0;
  for (const CellRect& r : grid.rects([](char c) { return c != ' ' && c != 'S'; })) {
    const Vec2 c = grid.centre(r), e = grid.extent(r);
    b.solid(parent, prefix + std::to_string(++n), Vec3(c.x, top - t / 2, c.y), Vec3(e.x, t, e.y), look);
  }
}

// One flight: a ramp to walk on (the body's mover climbs slopes, not 30 separate steps) with treads
// drawn on it.
void flight(Build& b, Node& parent, const Stairwell& s, const std::string& lane, float y0) {
  const Json& levels = b.plan().house.at("levels");
  const float rise = levels.at("step"), t = levels.at("slab");
  const float angle = std::atan2(rise, s.length);
  const float sign = lane == "A" ? 1.0f : -1.0f;
  const float zMid = s.z + s.length / 2;
  const Vec3 normal(0, std::cos(angle), -sign * std::sin(angle));
  Node& stair = parent.add("Stairs");
  Node& ramp = b.solid(stair, "Ramp", Vec3(s.laneX(lane), y0 + rise / 2, zMid) - normal * (t / 2),
                       Vec3(s.lane, t, std::hypot(rise, s.length)), "stair");
  ramp.rot = Vec3(-sign * glm::degrees(angle), 0, 0);
  const int steps = int(std::round(rise / 0.3f));
  const float run = s.length / steps;
  for (int i = 0; i < steps; ++i) {
    // Tread i sits on the ramp where its front edge meets the slope.
    const float along = (i + 0.5f) * run;
    const float z = sign > 0 ? s.z + along : s.z + s.length - along;
    b.visual(stair, "Tread" + std::to_string(i + 1), Vec3(s.laneX(lane), y0 + (i + 0.5f) * 0.3f, z),
             Vec3(s.lane - 0.1f, 0.3f, run), "stair");
  }
}

// The walls, railings and openings at the two ends of each lane and between the lanes.
void stairwellWalls(Build& b, Node& parent, const Stairwell& s, int index, float y0) {
  const Json& levels = b.plan().house.at("levels");
  const float wall = levels.at("wall");
  Node& well = parent.add("Stairwell");
  b.solid(well, "Divider", Vec3(s.x + s.lane, y0 + wall / 2, s.z + s.length / 2), Vec3(0.2f, wall, s.length), "wall");
  int n = 0;
  for (const std::string lane : {"A", "B"}) {
    const Lane state = s.state(lane, index);
    // Lane A's flight starts at its south end and arrives at the north end of the hole above; lane B
    // the other way round.
    const bool aLane = lane == "A";
    for (const bool north : {false, true}) {
      const bool start = aLane != north;  // the end where this lane's flight starts
      const float z = north ? s.z + s.length : s.z;
      if (state == Lane::Solid || (state == Lane::Flight && start) || (state == Lane::Hole && !start)) continue;
      const float h = state == Lane::Hole ? 1.1f : wall;  // a railing over a drop, a wall under a flight
      b.solid(well, (state == Lane::Hole ? "Railing" : "EndWall") + std::to_string(++n),
              Vec3(s.laneX(lane), y0 + h / 2, z), Vec3(s.lane, h, 0.1f), state == Lane::Hole ? "stair" : "wall");
    }
    if (state == Lane::Flight) flight(b, well, s, lane, y0);
    if (state != Lane::Hole) {
      const float t = levels.at("slab");
      b.solid(well, "Landing" + lane, Vec3(s.laneX(lane), y0 - t / 2, s.z + s.length / 2), Vec3(s.lane, t, s.length),
              "floor");
    }
  }
}

void floorLights(Build& b, Node& parent, const Json& lights, int entry) {
  Node& group = parent.add("Lights");
  b.put("floorLights", entry, group);
  int n = 0;
  for (const Json& at : lights) {
    const Vec2 xz = readVec2(at);
    const float y = b.plan().house.at("levels").at("wall").get<float>() - 0.4f;
    Node& lamp = b.visual(group, "Lamp" + std::to_string(++n), Vec3(xz.x, y, xz.y), Vec3(0.25f), "bulb", "sphere");
    lamp.components["light"] = b.plan().house.at("floorLight");
  }
}

}  // namespace

void buildStructure(Build& b) {
  const Stairwell s = stairwell(b);
  const Json& levels = b.plan().house.at("levels");
  int lightEntry = 0;
  int top = -100;
  for (const Json& f : b.plan().house.at("floors")) {
    const int index = f.at("index");
    top = std::max(top, index);
    const float y = b.floorY(index);
    const Grid& grid = b.grid(index);
    Node& floor = b.floor(index);
    floor.pos.y = y;
    Node& shell = floor.add("Shell");
    slabs(b, shell, grid, 0, f.at("floorLook"), "Slab");
    int n = 0;
    const float wall = levels.at("wall");
    for (const CellRect& r : grid.rects([](char c) { return c == '#'; })) {
      const Vec2 c = grid.centre(r), e = grid.extent(r);
      b.solid(shell, "Wall" + std::to_string(++n), Vec3(c.x, wall / 2, c.y), Vec3(e.x, wall, e.y), f.at("wallLook"));
    }
    stairwellWalls(b, shell, s, index, 0);
    if (f.contains("lights")) floorLights(b, floor, f.at("lights"), lightEntry++);
  }
  // The roof closes the top floor.
  Node& roof = b.root().add("Roof");
  roof.pos.y = b.floorY(top) + levels.at("step").get<float>();
  const Grid& topGrid = b.grid(top);
  const float t = levels.at("slab");
  const Vec2 o = topGrid.origin();
  const Vec2 size(topGrid.cols() * topGrid.cell(), topGrid.rows() * topGrid.cell());
  b.solid(roof, "Slab", Vec3(o.x + size.x / 2, t / 2, o.y + size.y / 2), Vec3(size.x, t, size.y), "ceiling");
}

}  // namespace dh::housegen
