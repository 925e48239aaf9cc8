/*
 * Turns page timestamps into capped game steps and keeps rings of recent timings. Each begin() is
 * paired with a later worked(), which advances the frame count both rings are indexed by.
 */
#include "platforms/web/FrameClock.h"

#include <algorithm>
#include <vector>

namespace dh::web {

float FrameClock::begin(double nowMs) {
  const double since = last_ < 0 ? 0 : nowMs - last_;
  last_ = nowMs;
  if (frames_ > 0) interval_[(frames_ - 1) % kKept] = since;
  if (frames_ > 0) longest_ = std::max(longest_, frames_ == 1 ? nowMs - firstEnd_ : since);
  // A 2500 ms stall still yields 0.1 s.
  const float step = std::min(static_cast<float>(since / 1000.0), kLongestStep);
  time_ += step;
  return step;
}

void FrameClock::worked(double workMs) {
  if (frames_ == 0) firstEnd_ = last_ + workMs;
  work_[frames_++ % kKept] = workMs;
}

double FrameClock::median(const std::array<double, kKept>& values) const {
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames_), kKept);
  if (n == 0) return 0;
  std::vector<double> kept(values.begin(), values.begin() + n);
  // A partial sort suffices; with an even count this picks the upper middle.
  std::nth_element(kept.begin(), kept.begin() + n / 2, kept.end());
  return kept[n / 2];
}

}  // namespace dh::web
