// The benchmark's figures: median rate, the slow 1 % and the 99th-percentile time, and the ratio of
// two runs.
#include <gtest/gtest.h>

#include "engine/play/FrameTimes.h"

namespace dh {
namespace {

TEST(FrameFigures, SlowFramesSetTheLowRateAndTheP99Time) {
  // 95 frames of 10 ms, 5 of 40 ms: the median is 10 ms, the 99th percentile 40 ms.
  std::vector<double> times(95, 0.010);
  times.insert(times.begin() + 20, 5, 0.040);
  const FrameFigures f = frameFigures(times);
  EXPECT_DOUBLE_EQ(f.medianFps, 100);
  EXPECT_DOUBLE_EQ(f.lowFps, 25);
  EXPECT_DOUBLE_EQ(f.p99Ms, 40);
  EXPECT_EQ(figuresLine(f), "fps 100.0 p1 25.0 frame-ms 40.0");
  // Beside a yardstick of 4 ms frames, the median frame is 2.5 times as long; beside none, no ratio.
  EXPECT_DOUBLE_EQ(frameRatio(f, frameFigures(std::vector<double>(9, 0.004))), 2.5);
  EXPECT_DOUBLE_EQ(frameRatio(f, frameFigures({})), 0);
}

TEST(FrameFigures, OneStallInAHundredFramesIsNotThe99thPercentile) {
  std::vector<double> times(100, 0.016);
  times[50] = 0.5;
  EXPECT_DOUBLE_EQ(frameFigures(times).p99Ms, 16);
  times[51] = 0.5;
  EXPECT_DOUBLE_EQ(frameFigures(times).p99Ms, 500);
  EXPECT_DOUBLE_EQ(frameFigures({}).medianFps, 0);
}

}  // namespace
}  // namespace dh
