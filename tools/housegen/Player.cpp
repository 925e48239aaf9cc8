#include "Player.h"

#include "Figure.h"
#include "Items.h"

namespace dh::housegen {
namespace {

// A controller that plays `active` while `flag` equals `activeWhen` and `back` when it changes again.
Json flagAnimator(const std::string& flag, bool initial, bool activeWhen, const std::string& property,
                  const Json& active, bool loop, const Json& back) {
  auto state = [&](const char* name, const Json& keys, bool loops) {
    const float length = keys.back().at(0).get<float>();
    return Json::object(
        {{"name", name},
         {"length", length},
         {"loop", loops},
         {"tracks", Json::array({Json::object({{"target", ""}, {"property", property}, {"keys", keys}})})}});
  };
  Json a = Json::object();
  a["flags"] = Json::object({{flag, initial}});
  a["states"] =
      Json::array({Json::object({{"name", "Rest"}}), state("Active", active, loop), state("Back", back, false)});
  a["transitions"] = Json::array({
      Json::object({{"from", "*"}, {"to", "Active"}, {"when", Json::object({{flag, activeWhen}})}}),
      Json::object({{"from", "Active"}, {"to", "Back"}, {"when", Json::object({{flag, !activeWhen}})}}),
  });
  return a;
}

Json keys(std::initializer_list<std::pair<float, Vec3>> k) {
  Json out = Json::array();
  for (const auto& [t, v] : k) out.push_back(Json::array({t, vec(v)}));
  return out;
}

// The figure the main menu shows beside its buttons, idling through its clips in random order (the
// menu's idle animation picks them): one of the house's monsters, its body drawn per joint as theirs
// is. It stands under the menu's view, upright whatever the view's tilt, so that it goes when the
// view goes at the start of a game.
void menuFigure(Build& b, Node& menuCam, const Json& f) {
  Vec3 local;  // on a floor: placed once the floors stand at their heights
  const Vec3 at = spotParent(b, f.at("spot"), local).toWorld(local);
  Node& stand = menuCam.add("MenuFigureStand");
  stand.setWorldPosition(at);
  stand.setWorldRotation(Quat(1, 0, 0, 0));
  Node& fig = stand.add("MenuFigure");
  buildFigure(b, fig, b.plan().figures.at("kinds").at(f.at("kind").get<std::string>()));
  const float yaw = f.at("yaw");
  fig.rot = Vec3(0, yaw, 0);
  auto clip = [](const char* name, float length, const char* property, const Json& keys) {
    return Json::object(
        {{"name", name},
         {"length", length},
         {"loop", false},
         {"tracks", Json::array({Json::object({{"target", ""}, {"property", property}, {"keys", keys}})})}});
  };
  const Vec3 up(0, 0.04f, 0), side(0.06f, 0, 0);
  fig.components["animator"] = Json::object(
      {{"states", Json::array({
                      clip("Breathe", 2.5f, "position", keys({{0, Vec3(0)}, {1.2f, up}, {2.5f, Vec3(0)}})),
                      clip("Look", 3.0f, "rotation",
                           keys({{0, fig.rot}, {1, Vec3(0, yaw + 30, 0)}, {2, Vec3(0, yaw - 30, 0)}, {3, fig.rot}})),
                      clip("Sway", 2.0f, "position", keys({{0, Vec3(0)}, {0.7f, side}, {1.4f, -side}, {2, Vec3(0)}})),
                      clip("Bow", 2.25f, "rotation", keys({{0, fig.rot}, {0.9f, Vec3(18, yaw, 0)}, {2.25f, fig.rot}})),
                  })}});
  b.name("menuFigure", fig);
}

}  // namespace

void buildMenuFigure(Build& b) {
  menuFigure(b, const_cast<Node&>(b.named("menuCamera")), b.plan().items.at("player").at("menuCamera").at("figure"));
}

void buildPlayer(Build& b) {
  const Json& p = b.plan().items.at("player");
  // The menu's view comes first in the scene, so that it is the main camera until the game starts.
  Node& menuCam = b.scene().root("MenuCamera");
  menuCam.pos = readVec3(p.at("menuCamera").at("at"));
  menuCam.rot = readVec3(p.at("menuCamera").at("rotation"));
  menuCam.components["camera"] = Json::object({{"fov", 55}, {"main", true}});
  b.name("menuCamera", menuCam);

  Node& body = b.scene().root(p.at("name"));
  body.tag = "Karakter";
  body.pos = readVec3(p.at("at"));
  body.rot = Vec3(0, p.at("yaw").get<float>(), 0);
  body.components["mover"] = Json::object({{"radius", 0.4}, {"height", 2.0}, {"step", 0.35}, {"slope", 45}});
  b.name("body", body);

  // The rig sits while its flag "Otur" is false and stands when it turns true; it starts disabled and
  // standing (the first sit-down enables it). The fear rig under it shakes while "Kork" is set; the
  // camera under both turns with the touch look.
  const Vec3 stand(0, 0.7f, 0), seated(0, 0, 0);
  Node& rig = body.add("CameraRig");
  rig.pos = stand;
  Json sit = flagAnimator("Otur", true, false, "position", keys({{0, stand}, {0.4f, seated}}), false,
                          keys({{0, seated}, {0.4f, stand}}));
  sit["enabled"] = false;
  rig.components["animator"] = sit;
  b.name("cameraRig", rig);

  Node& fear = rig.add("FearRig");
  Json shake = flagAnimator("Kork", false, true, "rotation",
                            keys({{0, Vec3(0)},
                                  {0.15f, Vec3(2, 0, -3)},
                                  {0.3f, Vec3(-1.5f, 0, 2.5f)},
                                  {0.45f, Vec3(1, 0, -1.5f)},
                                  {0.6f, Vec3(0)}}),
                            true, keys({{0, Vec3(0)}, {0.2f, Vec3(0)}}));
  // The wake-up end switches the shake off in the frame it clears "Kork", mid-swing: switching off
  // puts the rig back level, the pose of its resting state.
  shake["resetOnDisable"] = true;
  shake["states"][0]["tracks"] =
      Json::array({Json::object({{"target", ""}, {"property", "rotation"}, {"keys", keys({{0, Vec3(0)}})}})});
  fear.components["animator"] = shake;
  b.name("fearRig", fear);

  Node& cam = fear.add("Main Camera");
  cam.components["camera"] = Json::object({{"fov", 60}, {"near", 0.05}, {"far", 40}, {"main", true}});
  b.name("camera", cam);

  Node& torch = cam.add("ElFener");
  torch.pos = Vec3(0.28f, -0.3f, 0.45f);
  torch.active = false;
  torch.components["mesh"] = b.mesh("cylinder", Vec3(0.05f, 0.22f, 0.05f), "flashlight");
  torch.rot = Vec3(90, 0, 0);
  b.name("handTorch", torch);
  Node& lamp = cam.add("FenerLambasi");
  lamp.pos = Vec3(0.28f, -0.3f, 0.6f);
  lamp.components["light"] = Json::object(
      {{"type", "spot"}, {"color", vec(Vec3(1, 0.95f, 0.85f))}, {"intensity", 1.6}, {"range", 16}, {"angle", 38}});
  b.name("torchLight", lamp);
}

}  // namespace dh::housegen
