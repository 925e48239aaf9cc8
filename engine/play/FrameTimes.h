#pragma once
// Frame-time figures of a run: the median frame rate, the 1st-percentile frame rate (the slow end)
// and the 99th-percentile frame time; and the ratio of two runs' median frames.
#include <string>
#include <vector>

namespace dh {

struct FrameFigures {
  double medianFps = 0;
  double lowFps = 0;  // 1st percentile of the per-frame rates
  double p99Ms = 0;   // 99th percentile of the frame times
  double medianMs = 0;
};

// Nearest-rank percentiles of the frame times (seconds); zeros for no frames.
FrameFigures frameFigures(std::vector<double> seconds);
// How many times as long the median frame of `ours` is as that of `yardstick`; 0 when either has no frames.
double frameRatio(const FrameFigures& ours, const FrameFigures& yardstick);
// "fps MEDIAN p1 LOW frame-ms P99", one decimal each.
std::string figuresLine(const FrameFigures& f);

}  // namespace dh
