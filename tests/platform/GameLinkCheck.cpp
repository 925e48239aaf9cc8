// Links the whole game against the platform library alone (tests/platform/CMakeLists.txt).
#include "game/ScriptTable.h"

int main() { return dh::game::table().scripts.empty() ? 1 : 0; }
