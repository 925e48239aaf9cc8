#pragma once
// The surfaces' patterns, painted into square textures that tile seamlessly. A texel holds the factor
// the surface's own colour is multiplied by, halved (128 leaves the colour as authored, 255 nearly
// doubles it), so one pattern serves every colour a scene gives its material.
#include <cstdint>
#include <vector>

namespace dh::texgen {

enum class Pattern : std::uint8_t {
  Plain,        // no pattern
  Plaster,      // blotches, damp stains, fine grit
  WoodGrain,    // grain lines along u
  Brushed,      // metal: fine streaks along u, a few scratches
  Weave,        // cloth: threads over and under
  Fibre,        // paper: faint fibres and foxing
  Rough,        // stone: lumps and hairline cracks
  Floorboards,  // boards along u with butt joints, each its own shade, dark gaps
  Wallpaper,    // stripes and a repeating medallion, faded and stained
  Tiles,        // square tiles in grout, a few cracked
  Brick,        // running bond in mortar
  Flagstones,   // irregular slabs with dark joints
  Panelling,    // framed wooden panels, grain along v
};

struct Texture {
  int size = 0;
  std::vector<std::uint8_t> rgba;  // size x size texels, row by row
};

// The same pattern and seed give the same texture on every run and machine.
Texture paint(Pattern pattern, int size, std::uint32_t seed);

}  // namespace dh::texgen
