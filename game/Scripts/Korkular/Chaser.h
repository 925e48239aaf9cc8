#pragma once
// The behaviour every chaser controller shares, whatever its group: the frame step (horror meter,
// chase, capture, return home, green-potion vanish, wake-up reset and end) and the capture sequence
// (approach, scare, wake-up). Each group's class supplies its data through the accessors below.
#include "platform/ScriptType.h"
#include "game/Scripts/Korkular/ChaserGroups.h"

namespace dh {

class KorkuTakip;
class MainMenu;
class Raycasthit;

class Chaser : public Script {
 public:
  void update() override;
  void KorkuYaklas();
  void Kork();
  void Uyan();

  // The group's monsters and home spots as lists, for the wake-up reset of any bed.
  virtual List<Ref<SceneObject>>& monsters() = 0;
  virtual List<Vec3>& spots() = 0;

 protected:
  // The controller's own fields that the shared behaviour works on.
  struct Own {
    Ref<SoundSource>& uyankork;
    Ref<SceneObject>& target;
    float& speed;
    float& locking;
    bool& invoked;
    Ref<Raycasthit>& raycasthit;
    Ref<MainMenu>& menu;
  };
  virtual const ChaserGroup& group() const = 0;
  virtual Own own() = 0;
  // Home spot field of the group's monster k.
  virtual Vec3 spotField(int k) const = 0;
  // The controller that holds the player-side state: group 1's own, the primary one for the others.
  virtual KorkuTakip& primary() = 0;
  // The controller this one reaches for group g's lists (itself for its own group; null when missing).
  virtual Chaser* peer(int g) = 0;

  // Start-up's last step: the spot list from the spot fields.
  void fillSpots();

 private:
  int monsterIndex() const;
  void meter(Raycasthit& rh, const Own& o);
  void resetBedGroup(Raycasthit& rh);
};

}  // namespace dh
