#pragma once
// The six chaser groups' controllers as the scripts that reach every group hold them: the fields
// "korkutakip", "korkutakip2" .. "korkutakip6", found in the scene once and listed by group. A script
// takes them by deriving from ChaserLinks beside Script.
#include <array>

#include "platform/ScriptType.h"

namespace dh {

class Chaser;
class KorkuTakip;
class KorkuTakip2;
class KorkuTakip3;
class KorkuTakip4;
class KorkuTakip5;
class KorkuTakip6;

struct ChaserLinks {
  Ref<KorkuTakip> korkutakip;  // the one the scene search returns: the primary controller
  Ref<KorkuTakip2> korkutakip2;
  Ref<KorkuTakip3> korkutakip3;
  Ref<KorkuTakip4> korkutakip4;
  Ref<KorkuTakip5> korkutakip5;
  Ref<KorkuTakip6> korkutakip6;

  // Finds each group's controller; group `own` (1..6, a chaser's own) is left as it is.
  void linkChasers(Engine& engine, int own = 0);
  // Group g's controller at index g - 1, null where the link is empty.
  std::array<Chaser*, 6> chasers() const;
};

// The six links in a script type's field table, but group `own`'s (the caller includes the six groups' headers).
template <class S>
void addChaserFields(ScriptTypeBuilder<S>& b, int own = 0) {
  if (own != 1) b.field("korkutakip", &ChaserLinks::korkutakip);
  if (own != 2) b.field("korkutakip2", &ChaserLinks::korkutakip2);
  if (own != 3) b.field("korkutakip3", &ChaserLinks::korkutakip3);
  if (own != 4) b.field("korkutakip4", &ChaserLinks::korkutakip4);
  if (own != 5) b.field("korkutakip5", &ChaserLinks::korkutakip5);
  if (own != 6) b.field("korkutakip6", &ChaserLinks::korkutakip6);
}

}  // namespace dh
