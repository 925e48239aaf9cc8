// The desktop's frame clock: the monotonic clock, which neither a changed date nor a time-zone jump moves.
#include <time.h>

#include "engine/sys/Sys.h"

namespace dh::sys {

double clockSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace dh::sys
