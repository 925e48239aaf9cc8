// Every thing the hand acts on can be taken from a spot the body can walk to: put on the nearest such
// spots within the thing's reach and looking at it, the body's view ray meets the thing first, within
// its reach, and the frame's target chain offers the hand. The furniture is tried as the scene leaves it
// (closed doors and cushions at rest, so their angle windows must hold there); the collectibles with a
// bucket carried, after the hand has opened every drawer and wardrobe, turned every cushion and lifted
// the bin's lid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Walkable.h"
#include "game/Scripts/Diger/Raycasthit.h"
#include "game/Scripts/Diger/RaycasthitTables.h"
#include "game/Scripts/KarakterHareketleri/KameraMove.h"
#include "tests/support/Sim.h"

namespace {

using dh::Object;
using dh::Vec2;
using dh::Vec3;

struct Target {
  Object* object;
  std::string what;  // the name or tag the chain looks for
  float reach;
  bool offersHand;  // the chain shows the hand for it (the buckets' rows may not, by their own rules)
};

class HouseTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.run("load\nset active:MenuCamera false"));  // the player's camera is the main one
    body = rt.findObject("Cube.066");
    // The monsters stay away: a capture would carry the body back to its bed.
    for (int n = 1; n <= 24; ++n) tagged("Korku" + std::to_string(n))->setActive(false);
    // The search steps through the swinging doors as if they were open (see the walking test).
    for (const auto& o : rt.objects())
      if (o->hinge()) o->setActive(false);
    ASSERT_TRUE(sim.run("frames 1"));
    spots = dh::housetest::walkableFrom(*body, body->position(), Vec2(-36, -12), Vec2(48, 36));
    for (const auto& o : rt.objects())
      if (o->hinge()) o->setActive(true);
    rh = static_cast<dh::Raycasthit*>(rt.findScript(dh::Raycasthit::type()));
    look = static_cast<dh::KameraMove*>(rt.findScript(dh::KameraMove::type()));
    rh->yatakyeri = 99;  // no bed is the last checkpoint, so that every bed offers its rest
    ASSERT_TRUE(sim.run("frames 1"));
  }

  Object* named(const std::string& name) { return rt.findObject(name); }
  Object* tagged(const std::string& tag) { return rt.findByTag(tag); }
  // What the ray meets of an object: itself, or its first part with a collider (a door's panel).
  static const Object& solidPart(const Object& o) {
    if (o.collider) return o;
    for (const Object* c : o.children())
      if (const Object& p = solidPart(*c); p.collider) return p;
    return o;
  }
  // The chain knows a target by its name or its tag; a part it is made of carries the same.
  static bool sameTarget(const dh::SceneObject& hit, const Target& t) {
    return hit.name() == t.what || hit.tag() == t.what || &hit == t.object;
  }
  static Object* of(const dh::Ref<dh::SceneObject>& r) { return static_cast<Object*>(r.get()); }

  // The centre of what the ray meets of an object.
  static Vec3 centreOf(const Object& o) {
    return o.collider ? o.position() + o.rotation() * o.collider->center : o.position();
  }

  // Stands the body on the spot and turns it and the camera toward the point.
  void aimFrom(Vec3 spot, Vec3 point) {
    body->setPosition(spot);
    auto& cam = *static_cast<Object*>(rt.mainCamera());
    const Vec3 to = point - cam.position();
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    body->setRotation(dh::eulerToQuat({0, yaw, 0}));
    cam.setLocalRotation(dh::eulerToQuat({pitch, 0, 0}));
    look->XRotation = pitch;
  }

  // Whether one of the nearest walkable spots takes the target; `from` says where it was taken.
  bool takes(const Target& t, Vec3& from) {
    const Vec3 at = centreOf(solidPart(*t.object));
    std::vector<Vec3> near;
    for (const Vec3& s : spots)
      if (glm::length(Vec2(s.x - at.x, s.z - at.z)) < t.reach + 0.3f && std::abs(s.y + 0.35f - at.y) < t.reach)
        near.push_back(s);
    std::sort(near.begin(), near.end(), [&](Vec3 a, Vec3 b) { return glm::length(a - at) < glm::length(b - at); });
    if (near.size() > 24) near.resize(24);
    Object& rig = *body->children().front();  // the camera rig: standing, or seated (the sit button)
    for (const Vec3& s : near)
      for (const float eye : {0.7f, 0.0f}) {
        rig.setLocalPosition(Vec3(0, eye, 0));
        aimFrom(s, at);
        auto& cam = *static_cast<Object*>(rt.mainCamera());
        dh::RayHit hit;
        if (!rt.raycast(cam.position(), cam.forward(), t.reach, hit) || !sameTarget(*hit.object, t)) continue;
        if (!sim.run("frames 1")) return false;
        body->setPosition(s);  // the frame's fall may have moved it
        if (!t.offersHand || sim.get("active:Raycasthit.el") == "true") {
          from = s;
          rig.setLocalPosition(Vec3(0, 0.7f, 0));
          return true;
        }
      }
    rig.setLocalPosition(Vec3(0, 0.7f, 0));
    return false;
  }

  void expectAllTaken(const std::vector<Target>& targets) {
    for (const Target& t : targets) {
      ASSERT_NE(t.object, nullptr) << t.what;
      Vec3 from;
      EXPECT_TRUE(takes(t, from)) << t.what << " at " << t.object->position().x << " " << t.object->position().y << " "
                                  << t.object->position().z;
    }
  }

  dh::Sim sim{DH_SOURCE_DIR "/scenes/house.json"};
  dh::Runtime& rt = sim.runtime();
  Object* body = nullptr;  // the player's, found once the scene is loaded
  std::vector<Vec3> spots;
  dh::Raycasthit* rh = nullptr;
  dh::KameraMove* look = nullptr;
};

TEST_F(HouseTargets, FurnitureAtRestIsOfferedFromASpotInReach) {
  std::vector<Target> targets;
  for (const auto& d : dh::interaction::drawers()) targets.push_back({named(d.name), d.name, 1.8f, true});
  for (int row = 0; row < int(dh::interaction::wardrobeDoors().size()); ++row) {
    const std::string tag = dh::interaction::wardrobeTag(row);
    targets.push_back({tagged(tag), tag, 2.4f, true});
  }
  for (int bed = 0; bed < 6; ++bed)
    targets.push_back({tagged("yatak" + std::to_string(bed)), "yatak" + std::to_string(bed), 2.1f, true});
  for (const auto& c : dh::interaction::cushionTargets()) targets.push_back({tagged(c.tag), c.tag, c.reach, true});
  for (int k = 1; k <= 5; ++k)
    targets.push_back({tagged("Fener" + std::to_string(k)), "Fener" + std::to_string(k), 1.79f, true});
  for (const auto& b : dh::interaction::buckets())
    if (std::string(b.tag) != "KovaM")
      targets.push_back({tagged(b.tag), b.tag, 1.8f, false});  // the bin: under its lid
  targets.push_back({tagged("KovaKapak"), "KovaKapak", 1.8f, false});
  expectAllTaken(targets);
}

// What lies under an armchair's seat cushion stays hidden while the cushion rests: the view ray meets
// the cushion first.
TEST_F(HouseTargets, WhatLiesUnderASeatCushionIsHiddenUntilItTurns) {
  ASSERT_TRUE(sim.run("set active:Raycasthit.KovaİMG true"));
  std::vector<Target> covered;
  for (const auto* list : {&rh->Belgeler, &rh->Paralar})
    for (const auto& o : *list) {
      o->setActive(true);
      const Object* parent = of(o)->parent();
      if (parent && parent->name().rfind("BehindKYastik", 0) == 0) covered.push_back({of(o), o->name(), 2.25f, true});
    }
  ASSERT_TRUE(sim.run("frames 1"));
  ASSERT_FALSE(covered.empty());
  for (const Target& t : covered) {
    Vec3 from;
    EXPECT_FALSE(takes(t, from)) << t.what << " is taken from " << from.x << " " << from.y << " " << from.z;
  }
}

TEST_F(HouseTargets, CollectiblesAreTakenWithABucketOnceTheFurnitureIsOpen) {
  // The hand opens every drawer and wardrobe and turns every cushion at once.
  std::string open = "ray none\nframes 1\n";
  for (size_t i = 0; i < dh::interaction::drawers().size(); ++i)
    open += "set Raycasthit.CekElKontrol[" + std::to_string(i) + "] true\n";
  for (const auto& d : dh::interaction::wardrobeDoors())
    open += "set Raycasthit.kontrol[" + std::to_string(d.door) + "] true\n";
  for (int i = 1; i <= 8; ++i) open += "set Raycasthit.Aktive[" + std::to_string(i) + "] true\n";
  for (int i = 0; i < 6; ++i) open += "set Raycasthit.Minder[" + std::to_string(i) + "] true\n";
  for (int i = 0; i < 4; ++i) open += "set Raycasthit.Siyahkontrol[" + std::to_string(i) + "] true\n";
  open += "set Raycasthit.kapakel2 true\n";  // and lifts the bin's lid, which opens at the next look at it
  ASSERT_TRUE(sim.run(open + "call Raycasthit.El\nray tag:KovaKapak 1\nframes 1\nray physics\nframes 240\n"
                             "set active:Raycasthit.KovaİMG true"));
  // What the first wake-up puts out, and the key at every spot it may be drawn to.
  for (const auto* list : {&rh->Belgeler, &rh->Paralar, &rh->Anahtar})
    for (const auto& o : *list) o->setActive(true);
  ASSERT_TRUE(sim.run("frames 1"));

  std::vector<Target> targets;
  for (size_t i = 0; i < rh->Belgeler.size(); ++i)
    targets.push_back({of(rh->Belgeler[i]), "Belge" + std::to_string(i + 1), (i == 2 || i == 12) ? 2.4f : 2.25f, true});
  for (size_t i = 0; i < rh->Paralar.size(); ++i)
    targets.push_back({of(rh->Paralar[i]), "ParaCantasi" + std::to_string(i + 1), 2.25f, true});
  for (size_t i = 0; i < rh->Anahtar.size(); ++i)
    targets.push_back({of(rh->Anahtar[i]), "key spot " + std::to_string(i), 1.8f, true});
  targets.push_back({tagged("KovaM"), "KovaM", 1.8f, false});
  for (int colour = 0; colour < 3; ++colour)
    for (int k = 0; k < 4; ++k)
      targets.push_back(
          {tagged(dh::interaction::potionTag(colour, k)), dh::interaction::potionTag(colour, k), 1.8f, true});
  expectAllTaken(targets);
}

}  // namespace
