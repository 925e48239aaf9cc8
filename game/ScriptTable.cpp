#include "game/ScriptTable.h"

namespace dh::game {

const std::vector<const ScriptType*>& scriptTypes() {
  static const std::vector<const ScriptType*> table = {
  };
  return table;
}

}  // namespace dh::game
