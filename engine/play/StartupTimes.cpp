/*
 * Gathers named step times from several threads under one mutex, then prints them sorted and
 * empties the list.
 */
#include "engine/play/StartupTimes.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace dh {

void StartupTimes::mark(const char* step) {
  if (!on_) return;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
  // Locked after the clock is read, so waiting adds nothing to the time; steps can therefore
  // arrive out of order, hence report()'s sort.
  const std::lock_guard lock(mutex_);
  steps_.emplace_back(step, ms);
}

void StartupTimes::report(std::ostream& out) {
  const std::lock_guard lock(mutex_);
  if (!on_ || steps_.empty()) return;
  std::stable_sort(steps_.begin(), steps_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  out << "start-up:";
  for (std::size_t i = 0; i < steps_.size(); ++i)
    out << (i ? ", " : " ") << steps_[i].first << ' ' << std::lround(steps_[i].second) << " ms";
  out << '\n';
  steps_.clear();
}

}  // namespace dh
