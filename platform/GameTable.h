#pragma once
// The one table through which the game hands itself to the engine: its script types and its controls.
#include <vector>

#include "platform/Controls.h"
#include "platform/ScriptType.h"

namespace dh {

struct GameTable {
  std::vector<const ScriptType*> scripts;
  std::vector<KeyBinding> keys;
  LookControl look;
};

}  // namespace dh
