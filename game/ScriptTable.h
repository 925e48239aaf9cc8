#pragma once
// The one table through which the game hands its script types to the engine.
#include <vector>

#include "platform/ScriptType.h"

namespace dh::game {

const std::vector<const ScriptType*>& scriptTypes();

}  // namespace dh::game
