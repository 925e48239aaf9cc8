#pragma once
// Files read by the page's thread before the scene's loading thread asks for them. Every file call a
// worker makes waits until the page's thread is free, and the loader asks for its first files (the
// preferences, the font, the scene) while that thread is busy for a tenth of a second making the WebGL
// context and the renderer. A file read ahead is handed over from memory by the next readFile of its
// path (on any thread), and forgotten when it is written or when the rest are dropped.
#include <string>
#include <vector>

namespace dh::sys::web {

// On the page's thread. A missing file is remembered as missing; one that cannot be read is left for
// readFile to find so.
void readAhead(const std::vector<std::string>& paths);
// Forgets what was read ahead and not asked for.
void dropReadAhead();

}  // namespace dh::sys::web
