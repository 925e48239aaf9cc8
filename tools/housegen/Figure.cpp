#include "Figure.h"

namespace dh::housegen {
namespace {

constexpr float kStand = 1.0f;   // the object's height over its floor
constexpr float kAnkle = 0.06f;  // the foot's height

// A part that moves with its joint: one of the shapes of the joint's own mesh, so that each joint is
// one draw however many parts hang from it. Seen, not solid, never batched.
void part(const Build& b, Node& joint, Vec3 at, Vec3 size, const std::string& look, const std::string& shape,
          Vec3 rot = Vec3(0)) {
  Json p = b.mesh(shape, size, look);
  p["position"] = vec(at);
  if (rot != Vec3(0)) p["rotation"] = vec(rot);
  joint.components["mesh"]["parts"].push_back(std::move(p));
}

Node& joint(Node& parent, const std::string& name, Vec3 at, Vec3 rot = Vec3(0)) {
  Node& n = parent.add(name);
  n.pos = at;
  n.rot = rot;
  return n;
}

void leg(Build& b, Node& figure, const Json& k, float side, const std::string& suffix) {
  const float hipY = k.at("legs").get<float>() - kStand;
  const float thick = k.at("leg");
  const float bone = (k.at("legs").get<float>() - kAnkle) / 2;
  Node& hip = joint(figure, "Hip" + suffix, Vec3(side * k.at("hips").get<float>() / 2, hipY, 0));
  part(b, hip, Vec3(0, -bone / 2, 0), Vec3(thick, bone + thick, thick), k.at("skin"), "capsule");
  Node& knee = joint(hip, "Knee" + suffix, Vec3(0, -bone, 0));
  const float shin = thick * 0.8f;
  part(b, knee, Vec3(0, -bone / 2, 0), Vec3(shin, bone + shin, shin), k.at("skin"), "capsule");
  part(b, knee, Vec3(0, -bone - kAnkle / 2, 0.07f), Vec3(shin, kAnkle, 0.26f), k.at("skin"), "box");
}

void arm(Build& b, Node& spine, const Json& k, float side, const std::string& suffix) {
  const float torso = k.at("torso");
  const float length = k.at("arm"), thick = k.at("limb");
  const Vec3 rest = readVec3(k.at("arms"));
  // The plan's spread turns each arm outward: away from the body on either side.
  Node& shoulder = joint(spine, "Shoulder" + suffix, Vec3(side * k.at("shoulders").get<float>() / 2, torso - 0.06f, 0),
                         Vec3(rest.x, side * rest.y, side * rest.z));
  const float upper = 0.42f * length, fore = 0.36f * length, claw = 0.22f * length;
  part(b, shoulder, Vec3(0, -upper / 2, 0), Vec3(thick, upper + thick, thick), k.at("skin"), "capsule");
  Node& elbow = joint(shoulder, "Elbow" + suffix, Vec3(0, -upper, 0));
  const float thin = thick * 0.85f;
  part(b, elbow, Vec3(0, -fore / 2, 0), Vec3(thin, fore + thin, thin), k.at("skin"), "capsule");
  // A flat cone, point down: the long fingers held together as a claw.
  part(b, elbow, Vec3(0, -fore - claw / 2, 0), Vec3(thick * 1.2f, claw, thick * 0.5f), k.at("skin"), "cone",
       Vec3(0, 0, 180));
}

void head(Build& b, Node& spine, const Json& k) {
  const float thick = k.at("limb");
  const Vec3 size = readVec3(k.at("head"));
  Node& neck = joint(spine, "Neck", Vec3(0, k.at("torso").get<float>(), 0), readVec3(k.at("neck")));
  part(b, neck, Vec3(0, 0.06f, 0), Vec3(thick, 0.2f, thick), k.at("skin"), "capsule");
  const Vec3 centre(0, 0.1f + size.y / 2, 0.03f);
  part(b, neck, centre, size, k.at("skin"), "sphere");
  const float eye = size.x * 0.3f;  // big enough to glow through at ten metres
  for (const float side : {-1.0f, 1.0f})
    part(b, neck, centre + Vec3(side * size.x * 0.22f, size.y * 0.08f, size.z * 0.42f), Vec3(eye), k.at("eyes"),
         "sphere");
  part(b, neck, centre + Vec3(0, -size.y * 0.24f, size.z * 0.44f), Vec3(size.x * 0.45f, 0.025f, 0.03f), k.at("mouth"),
       "box");
}

}  // namespace

void buildFigure(Build& b, Node& figure, const Json& k) {
  const float torso = k.at("torso");
  const Vec2 chest = readVec2(k.at("chest"));
  Node& spine = joint(figure, "Spine", Vec3(0, k.at("legs").get<float>() - kStand, 0), Vec3(k.at("hunch"), 0, 0));
  part(b, spine, Vec3(0, torso * 0.22f, 0), Vec3(chest.x * 0.75f, torso * 0.5f, chest.y * 0.85f), k.at("skin"),
       "capsule");
  part(b, spine, Vec3(0, torso * 0.62f, 0), Vec3(chest.x, torso * 0.62f, chest.y), k.at("skin"), "capsule");
  // The collarbones: one bar from shoulder to shoulder, so that the arms hang from the body.
  const float limb = k.at("limb");
  part(b, spine, Vec3(0, torso - 0.06f, 0), Vec3(limb, k.at("shoulders").get<float>() + limb, limb), k.at("skin"),
       "capsule", Vec3(0, 0, 90));
  head(b, spine, k);
  arm(b, spine, k, -1, "L");
  arm(b, spine, k, 1, "R");
  leg(b, figure, k, -1, "L");
  leg(b, figure, k, 1, "R");
  if (k.contains("pose")) figure.components["pose"] = k.at("pose");
  const Json& clear = k.at("clear");
  figure.clearCentre = readVec3(clear.at("centre"));
  figure.clearSize = readVec3(clear.at("size"));
}

const Json& groupFigure(const Build& b, int group) {
  const Json& f = b.plan().figures;
  return f.at("kinds").at(f.at("groups").at(group - 1).get<std::string>());
}

const Json& ghostFigure(const Build& b) { return b.plan().figures.at("kinds").at("ghost"); }

}  // namespace dh::housegen
