#pragma once
// The behaviour every chaser controller shares, whatever its group: the frame step (horror meter,
// chase, capture, return home, green-potion vanish, wake-up reset and end) and the capture sequence
// (approach, scare, wake-up). Each group's class adds its spot
// fields and monster list, and names its group.
#include "game/Scripts/Korkular/ChaserGroups.h"
#include "game/Scripts/Korkular/ChaserLinks.h"
#include "platform/ScriptType.h"

namespace dh {

class KorkuTakip;
class MainMenu;
class Raycasthit;

// The other groups' controllers are its ChaserLinks; its own group's link is not one of its fields
// and stays empty.
class Chaser : public Script, public ChaserLinks {
 public:
  // The fields every group's controller has, under the same names.
  Ref<SoundSource> uyankork;
  Ref<SceneObject> target;
  float speed = 6;
  float locking = 15;
  bool Invoked = false;  // "İnvoked"
  Ref<Raycasthit> raycasthit;
  Ref<MainMenu> menu;

  // Start-up: the scripts it works with, then the spot list from the spot fields.
  void start() override;
  void update() override;
  void KorkuYaklas();
  void Kork();
  void Uyan();

  // The group's monsters and home spots as lists, for the wake-up reset of any bed.
  virtual List<Ref<SceneObject>>& monsters() = 0;
  virtual List<Vec3>& spots() = 0;
  // Whether its last frame step went after the player (the captions tell of it).
  bool chasing() const { return chasing_; }

 protected:
  virtual const ChaserGroup& group() const = 0;
  // Home spot field of the group's monster k.
  virtual Vec3 spotField(int k) const = 0;

 private:
  // The controller that holds the player-side state: group 1's own, the primary one for the others.
  KorkuTakip& primary();
  // The controller this one reaches for group g's lists (itself for its own group; null when missing).
  Chaser* peer(int g);
  int monsterIndex() const;
  void meter(Raycasthit& rh);
  void resetBedGroup(Raycasthit& rh);

  bool chasing_ = false;
};

}  // namespace dh
