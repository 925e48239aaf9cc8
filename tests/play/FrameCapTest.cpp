// The frame-rate cap waits out the rest of a 30 or 60 Hz frame, never a negative time, and nothing for
// any other choice.
#include <gtest/gtest.h>

#include "engine/play/FrameCap.h"

namespace dh {
namespace {

TEST(FrameCap, WaitsOutTheRestOfTheCappedFrame) {
  struct Case {
    double start, now;
    int cap;
    double wait;
  } const cases[] = {
      {10, 10.005, 60, 1.0 / 60 - 0.005},
      {10, 10.010, 30, 1.0 / 30 - 0.010},
      {10, 10.040, 30, 0},  // a slow frame waits for nothing
      {10, 10.005, 0, 0},
      {10, 10.005, 45, 0},  // no cap, or none of the offered ones
  };
  for (const Case& c : cases) EXPECT_NEAR(frameCapWait(c.start, c.now, c.cap), c.wait, 1e-9) << c.cap << " " << c.now;
}

}  // namespace
}  // namespace dh
