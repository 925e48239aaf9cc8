// The page's folder for the player's files: the browser's IndexedDB, mounted there by the page's script
// before main runs (platforms/web/page.js).
#include "engine/sys/Sys.h"

namespace dh::sys {

std::string dataDir() { return "/persistent"; }

}  // namespace dh::sys
