#pragma once
// The game in its window: the frame loop on real time, the window's input handed to the game, the
// picture drawn at the window's size. Ends when the window is closed, the game quits, or on Ctrl+C.
#include <chrono>
#include <iosfwd>
#include <vector>

#include "engine/play/GameOptions.h"
#include "platform/GameTable.h"

namespace dh {

// 0 after a clean end; 1 when no window could be opened or the scene does not load. `started` is when the
// process started (for --timings).
int playInWindow(const GameTable& game, const GameOptions& options, std::chrono::steady_clock::time_point started,
                 std::ostream& err);

}  // namespace dh
