#pragma once
// The table through which the game hands its script types and its controls to the engine.
#include <vector>

#include "platform/GameTable.h"

namespace dh::game {

const std::vector<const ScriptType*>& scriptTypes();
const GameTable& table();

}  // namespace dh::game
