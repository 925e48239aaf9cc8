#include "House.h"

#include "Decor.h"
#include "Furniture.h"
#include "Items.h"
#include "JsonText.h"
#include "Player.h"
#include "Structure.h"
#include "Surfaces.h"
#include "Threats.h"
#include "Ui.h"
#include "Wiring.h"

namespace dh::housegen {
namespace {

// How far under its surface a floor's band starts: the slab and a hand's breadth below it belong to
// the floor standing on it.
constexpr double kBandBelowSurface = 0.3;

// The storeys as the engine draws and lights them, one band per level from the lowest up.
Json floorBands(const Build& b) {
  const Json& levels = b.plan().house.at("levels");
  const int lowest = levels.at("lowest").get<int>();
  return Json::object({{"base", tidy(b.floorY(lowest) - kBandBelowSurface)}, {"step", levels.at("step")}});
}

}  // namespace

std::string houseText(const Plan& plan) {
  Build b(plan);
  buildPlayer(b);
  buildStructure(b);
  buildMenuFigure(b);
  buildSurfaces(b);
  buildDrawers(b);
  buildWardrobes(b);
  buildBeds(b);
  buildSeats(b);
  buildMasa(b);
  buildItems(b);
  buildThreats(b);
  buildDecor(b);
  buildUi(b);
  // The touch field reads the finger before the camera's scripts turn the view by it, so that a drag
  // acts in the frame it happens.
  b.scene().moveRootBefore("HUD", b.plan().items.at("player").at("name"));
  buildWiring(b);
  Json scene = Json::object();
  scene["name"] = "house";
  scene["floors"] = floorBands(b);
  scene["objects"] = b.scene().objects();
  return jsonText(scene);
}

}  // namespace dh::housegen
