#pragma once
// The frames' clock on the page: the step each frame advances the game by (a stall, such as a page
// brought back into sight, is not let through as one huge step), and the page's thread's own time in
// each of the last frames, for the figures the browser tests report.
#include <array>
#include <cstddef>

namespace dh::web {

class FrameClock {
 public:
  static constexpr float kLongestStep = 0.1f;
  static constexpr std::size_t kKept = 240;

  // A frame beginning at `nowMs` (the page's clock): the step since the last one, 0 for the first.
  float begin(double nowMs);
  // The frame's own work took `workMs`.
  void worked(double workMs);

  long frames() const { return frames_; }
  float time() const { return time_; }
  // The median of the kept frames' work and of the time between their starts, in milliseconds.
  double medianWorkMs() const { return median(work_); }
  double medianIntervalMs() const { return median(interval_); }
  // The page's worst stall once the game is on the screen: the longest time from the end of the first
  // frame to the start of the second, or between the starts of two later frames.
  double longestIntervalMs() const { return longest_; }

 private:
  double median(const std::array<double, kKept>& values) const;

  std::array<double, kKept> work_{};
  std::array<double, kKept> interval_{};
  double last_ = -1;
  double firstEnd_ = 0;
  double longest_ = 0;
  long frames_ = 0;
  float time_ = 0;
};

}  // namespace dh::web
