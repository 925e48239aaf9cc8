#include "Player.h"

namespace dh::housegen {
namespace {

// A controller that plays `active` while `flag` equals `activeWhen` and `back` when it changes again.
Json flagAnimator(const std::string& flag, bool initial, bool activeWhen, const std::string& property,
                  const Json& active, bool loop, const Json& back) {
  auto state = [&](const char* name, const Json& keys, bool loops) {
    const float length = keys.back().at(0).get<float>();
    return Json::object({{"name", name}, {"length", length}, {"loop", loops},
                         {"tracks", Json::array({Json::object({{"target", ""}, {"property", property}, {"keys", keys}})})}});
  };
  Json a = Json::object();
  a["flags"] = Json::object({{flag, initial}});
  a["states"] = Json::array({Json::object({{"name", "Rest"}}), state("Active", active, loop), state("Back", back, false)});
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

}  // namespace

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
  Json shake = flagAnimator(
      "Kork", false, true, "rotation",
      keys({{0, Vec3(0)}, {0.15f, Vec3(2, 0, -3)}, {0.3f, Vec3(-1.5f, 0, 2.5f)}, {0.45f, Vec3(1, 0, -1.5f)}, {0.6f, Vec3(0)}}),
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
  lamp.components["light"] = Json::object({{"type", "spot"}, {"color", vec(Vec3(1, 0.95f, 0.85f))}, {"intensity", 1.6},
                                           {"range", 16}, {"angle", 38}});
  b.name("torchLight", lamp);
}

}  // namespace dh::housegen
