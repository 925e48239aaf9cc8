#include "game/ScriptTable.h"

#include "game/Scripts/Diger/Raycasthit.h"

namespace dh::game {

const std::vector<const ScriptType*>& scriptTypes() {
  static const std::vector<const ScriptType*> table = {
      &Raycasthit::type(),
  };
  return table;
}

}  // namespace dh::game
