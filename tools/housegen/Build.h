#pragma once
// What every part of the generator shares while it builds the house: the plan, the scene tree, the
// named looks (colour, material, glow), the floors' heights and the ordered groups of objects that the
// scripts' lists are wired from ("drawers", "documents", ...).
#include <map>
#include <string>
#include <vector>

#include "Grid.h"
#include "Node.h"

namespace dh::housegen {

struct Plan {  // NOLINT(bugprone-exception-escape): the moves are nlohmann's and std::string's, which do not throw
  Json house, drawers, furniture, items, threats, ui, wiring, turning, decor, figures;
  Json labels;  // the game's label texts (scenes/texts/labels.json), in label order
  std::string dir;
};
Plan readPlan(const std::string& dir);

class Build {
 public:
  explicit Build(Plan plan);

  const Plan& plan() const { return plan_; }
  Scene& scene() { return scene_; }

  // Height of the floor surface of floor `index` (-2 .. 3).
  float floorY(int index) const;
  // The root object of floor `index` ("House/Floor-2").
  Node& floor(int index);
  Node& root() { return *house_; }
  // The drawing of floor `index`.
  const Grid& grid(int index);

  // A mesh of the named look.
  Json mesh(const std::string& shape, Vec3 size, const std::string& look) const;
  static Json boxCollider(Vec3 size, Vec3 centre = Vec3(0), bool trigger = false);
  // A static box that is seen and collides: walls, slabs, furniture carcasses.
  Node& solid(Node& parent, const std::string& name, Vec3 pos, Vec3 size, const std::string& look);
  // A box that is only seen.
  Node& visual(Node& parent, const std::string& name, Vec3 pos, Vec3 size, const std::string& look,
               const std::string& shape = "box");

  // Ordered groups that script lists are wired from; entries may be set out of order by index.
  void put(const std::string& group, int index, const Node& node);
  void append(const std::string& group, const Node& node) { put(group, int(groups_[group].size()), node); }
  const std::vector<const Node*>& group(const std::string& name) const;
  // A single object that the wiring names by key ("body", "camera").
  void name(const std::string& key, const Node& node) { named_[key] = &node; }
  const Node& named(const std::string& key) const;

  // A script to put on a node once the wiring is done (its values take the wiring's forms).
  void scriptOn(Node& node, const Json& script) { scriptsOn_.push_back({&node, script}); }
  const std::vector<std::pair<Node*, Json>>& scriptsOn() const { return scriptsOn_; }
  // A field ("Type.field") of the script of that type that refers to `node`.
  void wire(const std::string& typeField, const Node& node) { wires_.push_back({typeField, &node}); }
  const std::vector<std::pair<std::string, const Node*>>& wires() const { return wires_; }

 private:
  Plan plan_;
  Scene scene_;
  Node* house_;
  std::map<int, Node*> floors_;
  std::map<int, Grid> grids_;
  std::map<std::string, std::vector<const Node*>> groups_;
  std::map<std::string, const Node*> named_;
  std::vector<std::pair<Node*, Json>> scriptsOn_;
  std::vector<std::pair<std::string, const Node*>> wires_;
};

Vec3 readVec3(const Json& j);
Vec2 readVec2(const Json& j);
std::string floorName(int index);

}  // namespace dh::housegen
