#pragma once
// The frame-rate cap the player may choose to save the battery: 30 or 60 frames a second, stored under
// "FrameCap"; any other value leaves the frames uncapped (the display's own pace).
namespace dh {

// Seconds to wait after a frame that began at `frameStart` and whose work ended at `now`.
inline double frameCapWait(double frameStart, double now, int cap) {
  if (cap != 30 && cap != 60) return 0;
  const double wait = frameStart + 1.0 / cap - now;
  return wait > 0 ? wait : 0;
}

}  // namespace dh
