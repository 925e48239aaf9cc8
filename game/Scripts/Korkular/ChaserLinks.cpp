/*
 * Fills and lists the links to the six group controllers: linkChasers looks each one up in the
 * scene by script type, and chasers hands them back as base pointers in group order.
 */
#include "game/Scripts/Korkular/ChaserLinks.h"

#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

namespace {

template <class T>
void link(Ref<T>& ref, Engine& engine) {
  // The cast is unchecked and relies on findScript returning an instance of the type asked for.
  ref = static_cast<T*>(engine.findScript(T::type()));
}

}  // namespace

// With own = 3, korkutakip3 keeps its value and the other five are looked up; the default 0
// matches no group, so all six are.
void ChaserLinks::linkChasers(Engine& engine, int own) {
  if (own != 1) link(korkutakip, engine);
  if (own != 2) link(korkutakip2, engine);
  if (own != 3) link(korkutakip3, engine);
  if (own != 4) link(korkutakip4, engine);
  if (own != 5) link(korkutakip5, engine);
  if (own != 6) link(korkutakip6, engine);
}

std::array<Chaser*, 6> ChaserLinks::chasers() const {
  return {korkutakip.get(),  korkutakip2.get(), korkutakip3.get(),
          korkutakip4.get(), korkutakip5.get(), korkutakip6.get()};
}

}  // namespace dh
