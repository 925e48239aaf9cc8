#include "Decor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "DecorFit.h"

namespace dh::housegen {
namespace {

// A part's name, kept unique among its siblings.
std::string partName(const Node& parent, const std::string& base) {
  if (!parent.child(base)) return base;
  for (int n = 2;; ++n)
    if (!parent.child(base + std::to_string(n))) return base + std::to_string(n);
}

// The parts of a piece under `parent`, each a shape of a look, a model file or a whole other piece of
// the catalogue (a dining table's chairs); `stretch` scales the plan extents of plain parts (rugs fitted to a room).
void emitParts(Build& b, Node& parent, const Json& catalogue, const Json& parts, Vec2 stretch, int depth) {
  if (depth > 4) throw std::runtime_error("decor pieces nest too deep");
  for (const Json& part : parts) {
    Vec3 at = readVec3(part.at("at"));
    if (part.contains("piece")) {
      const std::string kind = part.at("piece");
      Node& sub = parent.add(partName(parent, part.value("name", kind)));
      sub.pos = at;
      sub.rot = Vec3(0, part.value("yaw", 0.0f), 0);
      sub.isStatic = true;
      emitParts(b, sub, catalogue, catalogue.at(kind).at("parts"), Vec2(1), depth + 1);
      continue;
    }
    Vec3 size = readVec3(part.at("size"));
    at.x *= stretch.x, at.z *= stretch.y, size.x *= stretch.x, size.z *= stretch.y;
    if (part.contains("model")) {  // a converted model (scenes/models, made by tools/add-model)
      Node& n = parent.add(partName(parent, part.at("name")));
      n.pos = at;
      n.isStatic = true;
      n.components["mesh"] = {{"model", "models/" + part.at("model").get<std::string>() + ".json"},
                              {"size", vec(size)}};
      if (part.contains("rot")) n.rot = readVec3(part.at("rot"));
      continue;
    }
    // A "front" is a flat face toward the room (a plane stood up): two triangles where a box has twelve.
    const std::string shape = part.value("shape", "box");
    const bool front = shape == "front";
    Node& n = b.visual(parent, partName(parent, part.at("name")), at, front ? Vec3(size.x, 0, size.y) : size,
                       part.at("look"), front ? "plane" : shape);
    if (front) n.rot = Vec3(90, 0, 0);
    if (part.contains("rot")) n.rot = readVec3(part.at("rot"));
  }
}

}  // namespace

void buildDecor(Build& b) {
  const Json& plan = b.plan().decor;
  const Json& catalogue = plan.at("pieces");
  const DecorRules rules = readDecorRules(plan.at("clear"), b.plan().house.at("levels").at("wall"));
  for (const Json& r : plan.at("rooms")) {
    const int floor = r.at("floor");
    const std::string set = r.at("set");
    Node& floorNode = b.floor(floor);
    Node* decor = floorNode.child("Decor");
    if (!decor) {
      decor = &floorNode.add("Decor");
      decor->isStatic = true;
    }
    DecorFit fit(rules, roomAt(b.grid(floor), readVec2(r.at("at"))), b.floorY(floor),
                 occupiedBoxes(floorNode, {"Shell", "Lights", "Decor"}), floorLightsOf(b.plan().house, floor));
    Node& room = decor->add(partName(*decor, set));
    room.isStatic = true;
    std::vector<Json> entries(plan.at("sets").at(set).begin(), plan.at("sets").at(set).end());
    if (r.contains("with")) entries.insert(entries.end(), r.at("with").begin(), r.at("with").end());
    for (const Json& e : entries) {
      const std::string kind = e.at("piece");
      const Json& piece = catalogue.at(kind);
      for (const Spot& s : fit.place(readDecorPiece(piece), e)) {
        Node& n = room.add(partName(room, kind));
        n.pos = Vec3(s.at.x, s.lift, s.at.y);
        n.rot = Vec3(0, s.yaw, 0);
        n.isStatic = true;
        emitParts(b, n, catalogue, piece.at("parts"), s.stretch, 0);
        if (piece.value("solid", false))
          n.components["collider"] = Build::boxCollider(s.size, Vec3(0, s.size.y / 2, 0));
      }
    }
  }
}

}  // namespace dh::housegen
