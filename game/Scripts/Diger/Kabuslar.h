#pragma once
// The eleven scripted apparitions: each goes off when the player comes near it on its floor or takes
// a given document or money bag, sounds, animates and, after a while, disappears. Scares only.
#include "platform/ScriptType.h"

namespace dh {

class Raycasthit;

class Kabuslar : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SoundSource> Urper, Infinita, RuhY, Pat, Ghost, DGhost, RuhOl, Fisilti, Gum1, Gum2, Gum3;  // "İnfinita"
  Ref<SceneObject> karakter;
  Ref<SceneObject> kabus1, kabus2, kabus3, kabus4, kabus5, kabus6, kabus7, kabus8, kabus9, kabus10, kabus11;
  Ref<SceneObject> Kilic;
  float YSpeed = 0;
  Ref<AnimController> Kabus1Anim, Kabus2Anim, Kabus3Anim, Kabus4Anim, Kabus5Anim, Kabus6Anim, Kabus7Anim, Kabus10Anim,
      Kabus11Anim;
  Ref<AnimController> SandalyeAnim, SandalyeAnim2;
  // The sword's gravity doubles as apparition 1's state: on = not yet set off, or finished.
  Ref<RigidBody> kilicrb;
  Ref<Raycasthit> Rhit;
  bool a = false;

  void start() override;
  void update() override;
  void Yokol();
  void Kaybol();
  void Ucma();
  void Git();
  void Gel();
  void Gorunme();
  void Sallanma();
  void Kosma();

 private:
  void apparitionOne(float dt);
  void rise(float dt);
  void apparitionEleven(float dt);
};

}  // namespace dh
