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
  scene["objects"] = b.scene().objects();
  return jsonText(scene);
}

}  // namespace dh::housegen
