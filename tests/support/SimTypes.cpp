/*
 * Hands the Sim helper the game's own script types and table.
 */
#include "game/ScriptTable.h"
#include "tests/support/Sim.h"

namespace dh {

const std::vector<const ScriptType*>& simScriptTypes() { return game::scriptTypes(); }
const GameTable& simGame() { return game::table(); }

}  // namespace dh
