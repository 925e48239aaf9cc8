#pragma once
// Frame-time figures of a run: the median frame rate, the 1st-percentile frame rate (the slow end)
// and the 99th-percentile frame time.
#include <string>
#include <vector>

namespace dh {

struct FrameFigures {
  double medianFps = 0;
  double lowFps = 0;   // 1st percentile of the per-frame rates
  double p99Ms = 0;    // 99th percentile of the frame times
};

// Nearest-rank percentiles of the frame times (seconds); zeros for no frames.
FrameFigures frameFigures(std::vector<double> seconds);
// "fps MEDIAN p1 LOW frame-ms P99", one decimal each.
std::string figuresLine(const FrameFigures& f);

}  // namespace dh
