#pragma once
// The two ways of running the game with no window and no X server (EGL surfaceless): a screenshot
// after an optional scenario and some frames, and the render benchmark. Each returns the process's
// exit code and reports on `out` / `err`.
#include <chrono>
#include <iosfwd>
#include <vector>

#include "engine/play/GameOptions.h"
#include "platform/GameTable.h"

namespace dh {

// 0 when the picture was written; 1 when it could not be (no context, unwritable file, a scene that
// does not load); a scenario's own failure code (1 or 2) when it failed, with no picture.
int takeScreenshot(const GameTable& game, const GameOptions& options, std::ostream& out, std::ostream& err);

// Renders the benchmark path with the game running; the last line printed is the figures line.
// `started` is when the process started (for the cold-start figure).
int runBenchmark(const GameTable& game, const GameOptions& options, std::chrono::steady_clock::time_point started,
                 std::ostream& out, std::ostream& err);

}  // namespace dh
