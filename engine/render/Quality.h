#pragma once
// The five quality presets: how much the renderer spends on a frame.

namespace dh {

struct QualitySettings {
  float renderScale;   // the 3-D view is drawn at this fraction of the output size, then scaled up
  int maxLights;       // lights used per frame, the most important first
  bool specular;       // shine on metal, wood and glass
  bool surfaceDetail;  // procedural grain and noise in the materials
  bool smoothFog;      // exponential fog (linear below)
  bool vignette;       // darkened corners
  bool filmGrain;      // animated grain and dithering against banding in the dark
};

// Levels outside 0..4 are clamped.
const QualitySettings& qualitySettings(int level);

// The size the 3-D view is drawn at for an output of the given size: at least one pixel.
int scaledExtent(int outputExtent, float renderScale);

}  // namespace dh
