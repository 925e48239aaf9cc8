#include "engine/render/Quality.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dh {

namespace {
// On a software rasteriser a frame's cost is nearly all pixels times lights: the effects add little
// (all five together a tenth of the frame). The default keeps every effect and three lights at 0.55
// of the output's size: in the house's dark that shows no softer than 0.6 or 0.7, and it costs a
// tenth less than 0.6.
constexpr std::array<QualitySettings, 5> kPresets{{
    // scale  lights specular detail smoothFog vignette grain
    {0.5f, 2, false, false, false, false, false},
    {0.5f, 3, false, true, false, true, false},
    {0.55f, 3, true, true, true, true, true},
    {1.0f, 6, true, true, true, true, true},
    {1.0f, 8, true, true, true, true, true},
}};
}  // namespace

const QualitySettings& qualitySettings(int level) {
  return kPresets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(kPresets.size()) - 1))];
}

int scaledExtent(int outputExtent, float renderScale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(outputExtent) * renderScale)));
}

}  // namespace dh
