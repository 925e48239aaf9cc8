#pragma once
// --timings: when each step of the start-up ended, in milliseconds from the start of main, printed on
// one line once the first frame is shown, e.g. "start-up: scene 61 ms, window 93 ms, first frame 201 ms".
// Steps may end on any thread (the scene loads on its own); marking costs nothing when switched off.
#include <chrono>
#include <iosfwd>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace dh {

class StartupTimes {
 public:
  using Clock = std::chrono::steady_clock;
  StartupTimes(Clock::time_point started, bool on) : started_(started), on_(on) {}
  void mark(const char* step);
  // The steps in the order they ended; nothing when switched off or already reported.
  void report(std::ostream& out);

 private:
  Clock::time_point started_;
  bool on_;
  std::mutex mutex_;
  std::vector<std::pair<std::string, double>> steps_;
};

}  // namespace dh
