/*
 * Collects the controllers of all six groups into one list by asking the engine for the instances
 * of each script type in turn. The list is built anew on each call.
 */
#include "game/Scripts/Korkular/EveryChaser.h"

#include "game/Scripts/Korkular/KorkuTakip.h"
#include "game/Scripts/Korkular/KorkuTakip2.h"
#include "game/Scripts/Korkular/KorkuTakip3.h"
#include "game/Scripts/Korkular/KorkuTakip4.h"
#include "game/Scripts/Korkular/KorkuTakip5.h"
#include "game/Scripts/Korkular/KorkuTakip6.h"

namespace dh {

namespace {

template <class... Groups>
std::vector<Chaser*> instancesOf(Engine& engine) {
  std::vector<Chaser*> all;
  const auto add = [&](const ScriptType& type, auto* asGroup) {
    // The null pointer passed as asGroup only carries the group's type for this cast; it is never
    // dereferenced.
    for (Script* s : engine.findScripts(type)) all.push_back(static_cast<decltype(asGroup)>(s));
  };
  (add(Groups::type(), static_cast<Groups*>(nullptr)), ...);
  return all;
}

}  // namespace

std::vector<Chaser*> everyChaser(Engine& engine) {
  return instancesOf<KorkuTakip, KorkuTakip2, KorkuTakip3, KorkuTakip4, KorkuTakip5, KorkuTakip6>(engine);
}

}  // namespace dh
