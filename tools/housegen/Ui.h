#pragma once
// The screens: the HUD, the menu and pause pages, the ending, and the black screen with the death panel,
// built from the UI plan's tree of widgets. A widget may take defaults from a style, names the look of
// its image and the style of its text, may show one of the game's label texts (and is then wired into
// the menu's language tables), and names the script fields that refer to it.
#include "Build.h"

namespace dh::housegen {

void buildUi(Build& build);

}  // namespace dh::housegen
