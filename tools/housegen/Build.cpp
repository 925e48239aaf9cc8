/*
 * Reads the JSON plan of a house and offers the shared pieces for building its scene under one
 * "House" node. Floors and their drawings are made on first request and then reused by index, and
 * mesh and collider parts are put together from a size and a named look. Built nodes can be filed
 * in numbered groups, which are filled in any order and checked for gaps when they are read back.
 * Faulty plan data ends in an exception that names the file, look, floor or entry.
 */
#include "Build.h"

#include <fstream>
#include <stdexcept>

namespace dh::housegen {
namespace {

Json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  try {
    // The last two arguments make the parser throw on bad input and accept comments in the plan
    // files.
    return Json::parse(in, nullptr, true, true);
  } catch (const std::exception& e) {
    // The parser's message does not know the file, so the path is put in front.
    throw std::runtime_error(path + ": " + e.what());
  }
}

}  // namespace

Plan readPlan(const std::string& dir) {
  Plan p;
  p.dir = dir;
  p.house = readJson(dir + "/house.json");
  p.drawers = readJson(dir + "/drawers.json");
  p.furniture = readJson(dir + "/furniture.json");
  p.items = readJson(dir + "/items.json");
  p.threats = readJson(dir + "/threats.json");
  p.ui = readJson(dir + "/ui.json");
  p.wiring = readJson(dir + "/wiring.json");
  p.turning = readJson(dir + "/turning.json");
  p.decor = readJson(dir + "/decor.json");
  p.figures = readJson(dir + "/figures.json");
  // The labels file is named inside house.json, so this has to come after the house is read.
  p.labels = readJson(dir + "/" + p.house.at("labels").get<std::string>());
  return p;
}

Vec3 readVec3(const Json& j) { return Vec3(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()); }
Vec2 readVec2(const Json& j) { return Vec2(j.at(0).get<float>(), j.at(1).get<float>()); }
std::string floorName(int index) { return "Floor" + std::to_string(index); }

Build::Build(Plan plan) : plan_(std::move(plan)) { house_ = &scene_.root("House"); }

float Build::floorY(int index) const {
  const Json& levels = plan_.house.at("levels");
  // Counts steps up from the lowest floor: with base 0, step 3 and lowest -2, floor 1 lies at 0 +
  // 3 * 3 = 9.
  return levels.at("base").get<float>() + levels.at("step").get<float>() * (index - levels.at("lowest").get<int>());
}

Node& Build::floor(int index) {
  auto it = floors_.find(index);
  if (it != floors_.end()) return *it->second;
  // Nodes are added in the order floors are first asked for, not by index.
  Node& n = house_->add(floorName(index));
  floors_[index] = &n;
  return n;
}

const Grid& Build::grid(int index) {
  auto it = grids_.find(index);
  if (it != grids_.end()) return it->second;
  const Json& g = plan_.house.at("grid");
  // Reached only the first time an index is asked for; the drawing is read from disk once and
  // served from grids_ afterwards.
  for (const Json& f : plan_.house.at("floors"))
    if (f.at("index") == index)
      return grids_
          .emplace(index,
                   Grid::read(plan_.dir + "/" + f.at("map").get<std::string>(), readVec2(g.at("origin")), g.at("cell")))
          .first->second;
  throw std::runtime_error("no drawing for floor " + std::to_string(index));
}

Json Build::mesh(const std::string& shape, Vec3 size, const std::string& look) const {
  const Json& looks = plan_.house.at("looks");
  if (!looks.contains(look)) throw std::runtime_error("no look named " + look);
  Json m = Json::object();
  m["shape"] = shape;
  m["size"] = vec(size);
  // Copied last, so a look that has its own "shape" or "size" replaces the one passed in.
  for (auto it = looks.at(look).begin(); it != looks.at(look).end(); ++it) m[it.key()] = it.value();
  return m;
}

// The centre and the trigger flag are written only when they differ from zero and false, which
// keeps the scene JSON short.
Json Build::boxCollider(Vec3 size, Vec3 centre, bool trigger) {
  Json c = Json::object();
  c["shape"] = "box";
  c["size"] = vec(size);
  if (centre != Vec3(0)) c["center"] = vec(centre);
  if (trigger) c["trigger"] = true;
  return c;
}

Node& Build::solid(Node& parent, const std::string& name, Vec3 pos, Vec3 size, const std::string& look) {
  Node& n = visual(parent, name, pos, size, look);
  // The collider is a box of the full mesh size with no offset, so it is centred on the node as
  // placed.
  n.components["collider"] = boxCollider(size);
  return n;
}

Node& Build::visual(Node& parent, const std::string& name, Vec3 pos, Vec3 size, const std::string& look,
                    const std::string& shape) {
  Node& n = parent.add(name);
  n.pos = pos;
  n.isStatic = true;
  n.components["mesh"] = mesh(shape, size, look);
  return n;
}

// Keeps the node's address and not a copy, so the node must stay where it is for as long as the
// group is used.
void Build::put(const std::string& group, int index, const Node& node) {
  auto& g = groups_[group];
  if (index < 0) throw std::runtime_error("negative entry in " + group);
  // Slots skipped over become null: a first entry at index 3 makes four slots, with 0 to 2 empty
  // until their own nodes arrive.
  if (int(g.size()) <= index) g.resize(index + 1, nullptr);
  if (g[index]) throw std::runtime_error("entry " + std::to_string(index) + " of " + group + " is given twice");
  g[index] = &node;
}

// Call this once the group is complete, because a slot still empty throws here. Gaps show only up
// to the highest index given; entries missing after it go unnoticed.
const std::vector<const Node*>& Build::group(const std::string& name) const {
  auto it = groups_.find(name);
  if (it == groups_.end()) throw std::runtime_error("no objects were built for the group " + name);
  for (size_t i = 0; i < it->second.size(); ++i)
    if (!it->second[i]) throw std::runtime_error("entry " + std::to_string(i) + " of " + name + " was never built");
  return it->second;
}

const Node& Build::named(const std::string& key) const {
  auto it = named_.find(key);
  if (it == named_.end()) throw std::runtime_error("nothing was built under the name " + key);
  return *it->second;
}

}  // namespace dh::housegen
