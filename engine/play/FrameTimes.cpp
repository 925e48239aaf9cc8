#include "engine/play/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dh {

namespace {
// The value at or below which `percent` of the sorted values lie.
double nearestRank(const std::vector<double>& sorted, double percent) {
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

FrameFigures frameFigures(std::vector<double> seconds) {
  if (seconds.empty()) return {};
  std::sort(seconds.begin(), seconds.end());
  FrameFigures f;
  f.medianMs = nearestRank(seconds, 50) * 1000.0;
  f.medianFps = 1000.0 / f.medianMs;
  // The slowest 1 % of frames are the 99th percentile of the times.
  const double slow = nearestRank(seconds, 99);
  f.lowFps = 1.0 / slow;
  f.p99Ms = slow * 1000.0;
  return f;
}

double frameRatio(const FrameFigures& ours, const FrameFigures& yardstick) {
  return ours.medianMs > 0 && yardstick.medianMs > 0 ? ours.medianMs / yardstick.medianMs : 0;
}

std::string figuresLine(const FrameFigures& f) {
  char line[96];
  std::snprintf(line, sizeof line, "fps %.1f p1 %.1f frame-ms %.1f", f.medianFps, f.lowFps, f.p99Ms);
  return line;
}

}  // namespace dh
