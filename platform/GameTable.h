#pragma once
// The one table through which the game hands itself to the engine: its script types and its controls.
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/ScriptType.h"

namespace dh {

struct GameTable {
  std::vector<const ScriptType*> scripts;
  std::vector<KeyBinding> keys;
  LookControl look;
  // What leaving the game presses (a page out of sight, a phone locked): the pause button's operation.
  std::string pause;
};

}  // namespace dh
