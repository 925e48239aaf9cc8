/*
 * Turns a pattern and a seed into an RGBA texture. paint() picks the painter, which (the plain one
 * aside) first makes its noise or cell fields for the whole texture, then hands render() a lambda
 * that combines them with shapes worked out from u and v into one colour factor a texel. render()
 * runs the lambda over the texture and normalises the result. Tiling rests on the fields wrapping
 * and on the shapes repeating a whole number of times, so counts such as kStripes or kRows must
 * stay whole, and even where neighbours alternate.
 */
#include "engine/render/texgen/Patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/render/texgen/Field.h"

namespace dh::texgen {

namespace {

using glm::vec3;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float smooth(float edge0, float edge1, float x) {
  // The edges may come in falling order, which turns the step round: smooth(0.05, 0.03, x) is 1 up
  // to 0.03, 0.5 at 0.04 and 0 from 0.05. They must differ, or this divides by zero.
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Distance (texture units) from v to the nearest multiple of 1/n.
float toLine(float v, int n) {
  // For v = 0.13 and n = 8, f is 1.04, so the distance is 0.04 / 8 = 0.005.
  const float f = v * static_cast<float>(n);
  return std::abs(f - std::round(f)) / static_cast<float>(n);
}

// A pixel's colour factor from its texel and its place (u, v in [0, 1)).
using Painter = std::function<vec3(int x, int y, float u, float v)>;

// Paints every texel, then scales the whole so that its mean brightness is 1: a material shows as
// bright on average as the colour the scene gives it, whatever its pattern.
Texture render(int size, const Painter& paint) {
  // The factors wait here as floats because the scale depends on the sum over the whole texture.
  std::vector<vec3> factors(static_cast<std::size_t>(size) * size);
  float sum = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const vec3 f = paint(x, y, (static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
      factors[static_cast<std::size_t>(y) * size + x] = f;
      sum += glm::dot(f, vec3(0.2126f, 0.7152f, 0.0722f));
    }
  // The floor on the sum keeps an all-black pattern from dividing by zero. The mean is taken
  // before the bytes are clamped, so a pattern with scaled factors above 2 loses some brightness
  // there.
  const float scale = static_cast<float>(factors.size()) / std::max(sum, 1e-3f);
  Texture t{size, std::vector<std::uint8_t>(factors.size() * 4)};
  for (std::size_t i = 0; i < factors.size(); ++i) {
    for (int c = 0; c < 3; ++c)
      t.rgba[i * 4 + c] =
          static_cast<std::uint8_t>(std::lround(std::clamp(factors[i][c] * scale * 127.5f, 0.0f, 255.0f)));
    t.rgba[i * 4 + 3] = 255;
  }
  return t;
}

// The grain of a piece of wood along u: soft rings bent by noise, darker late wood.
float grainAlongU(const Field& bend, int x, int y, float v, int rings, float phase) {
  // A whole number of rings makes v from 0 to 1 pass through whole turns of the sine, so the grain
  // meets itself at the edge.
  const float t = v * static_cast<float>(rings) + 2.2f * bend.at(x, y) + phase;
  const float ring = 0.5f + 0.5f * std::sin(kTau * t);
  // Cubing keeps the factor low over much of a ring and lets it peak briefly at 1.12: a ring value
  // of 0.5 adds only 0.0375 to the 0.82.
  return 0.82f + 0.3f * std::pow(ring, 3.0f);
}

Texture plaster(int n, std::uint32_t seed) {
  // Each layer has its own seed offset, so that stains and grit do not follow the blotches.
  const Field blotch = fractalNoise(n, 4, 4, 5, seed);
  const Field stain = fractalNoise(n, 2, 2, 4, seed + 11);
  const Field grit = fractalNoise(n, 64, 64, 2, seed + 23);
  return render(n, [&](int x, int y, float, float) {
    const float s = stain.at(x, y);
    const float damp = smooth(0.58f, 0.66f, s);
    // The difference of two steps is a narrow band: 0 at s = 0.56, 1 at 0.6, 0 again at 0.64.
    const float tideMark = smooth(0.56f, 0.6f, s) - smooth(0.6f, 0.64f, s);  // the stain's darker rim
    const float f =
        (0.9f + 0.22f * blotch.at(x, y) + 0.08f * (grit.at(x, y) - 0.5f)) * (1 - 0.18f * damp - 0.15f * tideMark);
    return vec3(f) * glm::mix(vec3(1), vec3(1.0f, 0.93f, 0.8f), damp);
  });
}

Texture woodGrain(int n, std::uint32_t seed) {
  // Fewer cells along u than along v stretch the noise along u, the way the grain runs.
  const Field bend = fractalNoise(n, 2, 8, 4, seed);
  const Field fleck = fractalNoise(n, 8, 128, 2, seed + 5);
  return render(n, [&](int x, int y, float, float v) {
    return vec3(grainAlongU(bend, x, y, v, 10, 0) * (0.92f + 0.16f * fleck.at(x, y)));
  });
}

Texture brushed(int n, std::uint32_t seed) {
  const Field streak = fractalNoise(n, 4, 128, 2, seed);
  const Field tarnish = fractalNoise(n, 3, 3, 4, seed + 3);
  return render(n, [&](int x, int y, float u, float v) {
    float f = 0.9f + 0.14f * streak.at(x, y) + 0.12f * (tarnish.at(x, y) - 0.5f);
    // A few long scratches, each wavering along the whole width (whole waves, so they tile).
    for (int i = 0; i < 5; ++i) {
      const float a = latticeValue(i, 0, seed), waves = 1.0f + std::floor(3.0f * latticeValue(i, 1, seed));
      const float d = std::abs(v - a - 0.015f * std::sin(kTau * waves * u));
      f += 0.12f * smooth(0.004f, 0.0f, std::min(d, 1 - d));
    }
    return vec3(f);
  });
}

Texture weave(int n, std::uint32_t seed) {
  const Field mottle = fractalNoise(n, 4, 4, 4, seed);
  const Field slub = fractalNoise(n, 32, 4, 2, seed + 9);
  constexpr int kThreads = 48;
  return render(n, [&](int x, int y, float u, float v) {
    const float warp = std::sin(kTau * u * kThreads), weft = std::sin(kTau * v * kThreads);
    // A checkerboard of 96 x 96 squares, each half a sine wave wide, so the absolute sine gives
    // one rounded thread across a square.
    const bool over = (static_cast<int>(u * kThreads * 2) + static_cast<int>(v * kThreads * 2)) % 2 == 0;
    const float thread = over ? std::abs(weft) : std::abs(warp);
    return vec3((0.78f + 0.3f * thread) * (0.88f + 0.24f * mottle.at(x, y)) * (0.95f + 0.1f * slub.at(x, y)));
  });
}

Texture fibre(int n, std::uint32_t seed) {
  const Field fibres = fractalNoise(n, 64, 16, 3, seed);
  const Field fox = fractalNoise(n, 6, 6, 4, seed + 1);
  return render(n, [&](int x, int y, float, float) {
    const float spot = smooth(0.62f, 0.72f, fox.at(x, y));
    return vec3(0.96f + 0.1f * fibres.at(x, y)) * glm::mix(vec3(1), vec3(0.85f, 0.75f, 0.55f), spot);
  });
}

Texture rough(int n, std::uint32_t seed) {
  const Field lumps = fractalNoise(n, 6, 6, 5, seed, 0.6f);
  const Cells cracks = cellular(n, 5, seed + 2);
  return render(n, [&](int x, int y, float, float) {
    // The crack is full where the gap between the two nearest points is 0 and gone at 0.012; the
    // lumps vary its depth.
    const float crack = smooth(0.012f, 0.0f, cracks.border.at(x, y)) * (0.5f + lumps.at(x, y));
    return vec3((0.68f + 0.6f * lumps.at(x, y)) * (1 - 0.35f * crack));
  });
}

Texture floorboards(int n, std::uint32_t seed) {
  constexpr int kBoards = 8;  // across v
  const Field bend = fractalNoise(n, 2, 16, 4, seed);
  const Field wear = fractalNoise(n, 3, 3, 4, seed + 4);
  const float px = 1.0f / static_cast<float>(n);
  return render(n, [&](int x, int y, float u, float v) {
    const int board = std::min(static_cast<int>(v * kBoards), kBoards - 1);
    // Two planks a board, end to end: their joints half a repeat apart, from a point of the board's own.
    const float along = u - latticeValue(board, 0, seed);
    // Wraps a negative offset: u = 0.1 with a start of 0.3 gives -0.2, hence 0.8, the board's
    // second plank. A plank that crosses the texture's edge thus keeps one number and one shade.
    const float local = along - std::floor(along);
    const int plank = board * 2 + (local >= 0.5f);
    const float shade = 0.72f + 0.5f * latticeValue(plank, 1, seed);
    const float grain =
        grainAlongU(bend, x, y, v * kBoards - static_cast<float>(board), 3, latticeValue(plank, 2, seed));
    // Widths are in texels, so gaps stay thin at any size. With n a multiple of 8, the texel
    // centres on both sides of a gap are 0.5 px from it and almost fully dark, and the next, at
    // 1.5 px, are clear.
    float gap = smooth(1.5f * px, 0.4f * px, toLine(v, kBoards));
    gap = std::max(gap, smooth(1.5f * px, 0.4f * px, toLine(local, 2)));
    const float worn = 0.9f + 0.2f * wear.at(x, y);
    // shade - 0.72 is the plank's hash again, from 0 to 0.5, so lighter planks are also warmer.
    return vec3(shade * grain * worn * (1 - 0.75f * gap)) * glm::mix(vec3(1), vec3(1.05f, 0.97f, 0.9f), shade - 0.72f);
  });
}

Texture wallpaper(int n, std::uint32_t seed) {
  constexpr int kStripes = 8, kMotifs = 4;
  const Field age = fractalNoise(n, 3, 3, 5, seed);
  const Field paper = fractalNoise(n, 64, 64, 2, seed + 6);
  return render(n, [&](int x, int y, float u, float v) {
    const bool broad = static_cast<int>(u * kStripes) % 2 == 0;
    float f = broad ? 1.0f : 0.86f;
    f *= 1 - 0.25f * smooth(0.006f, 0.002f, toLine(u, kStripes));  // a fine line between stripes
    // A medallion in the middle of every broad stripe, rows staggered by half a repeat.
    const float mu = u * kMotifs + 0.25f;
    // mu runs from 0.25 to 4.25; column 4 is column 0 carried over the edge and gets the same
    // stagger because kMotifs is even.
    const float mv = v * kMotifs + (static_cast<int>(std::floor(mu)) % 2 == 0 ? 0.0f : 0.5f);
    const float lx = (mu - std::floor(mu) - 0.5f) * 2, ly = (mv - std::floor(mv) - 0.5f) * 1.4f;
    const float r = std::hypot(lx * 1.1f, ly), a = std::atan2(ly, lx);
    // Six lobes with a radius from 0.18 to 0.38. Even with the soft rim they end near lx = 0.38,
    // inside the broad stripe, which reaches 0.5.
    const float petals = 0.28f + 0.1f * std::cos(6 * a);
    const float motif = smooth(petals + 0.04f, petals, r) - 0.7f * smooth(0.12f, 0.08f, r);
    vec3 c = glm::mix(vec3(f), vec3(1.35f, 1.2f, 0.8f), std::max(motif, 0.0f) * (broad ? 0.8f : 0.0f));
    // Age: a brownish cast that gathers in patches, and the paper's tooth.
    const float tea = smooth(0.5f, 0.8f, age.at(x, y));
    c *= glm::mix(vec3(1), vec3(0.8f, 0.7f, 0.55f), tea) * (0.95f + 0.1f * paper.at(x, y));
    return c;
  });
}

Texture tiles(int n, std::uint32_t seed) {
  constexpr int kTiles = 8;
  const Field glaze = fractalNoise(n, 16, 16, 3, seed);
  const Field dirt = fractalNoise(n, 4, 4, 4, seed + 8);
  return render(n, [&](int x, int y, float u, float v) {
    const int tx = std::min(static_cast<int>(u * kTiles), kTiles - 1),
              ty = std::min(static_cast<int>(v * kTiles), kTiles - 1);
    const float edge = std::min(toLine(u, kTiles), toLine(v, kTiles)) * kTiles;  // 0 at a joint, 0.5 mid-tile
    const float grout = smooth(0.05f, 0.03f, edge);
    // Taking the grout away leaves only a rim around it, strongest at 0.05 and gone at 0.1.
    const float bevel = smooth(0.1f, 0.05f, edge) - grout;
    const float shade = 0.92f + 0.16f * latticeValue(tx, ty, seed);
    float f = shade * (0.96f + 0.08f * glaze.at(x, y)) * (1 - 0.12f * bevel);
    // One tile in seven is cracked corner to corner.
    if (latticeValue(tx, ty, seed + 3) < 0.14f) {
      const float lu = u * kTiles - tx, lv = v * kTiles - ty;
      f *= 1 - 0.4f * smooth(0.02f, 0.0f, std::abs(lv - lu * 0.8f - 0.1f - 0.05f * std::sin(lu * 20)));
    }
    const float dirty = 0.85f + 0.3f * dirt.at(x, y);
    // Grout replaces the tile's colour instead of darkening it, which hides shade and cracks in
    // the joints; dirt lies over both.
    return glm::mix(vec3(f), vec3(0.55f, 0.52f, 0.48f), grout) * dirty;
  });
}

Texture brick(int n, std::uint32_t seed) {
  constexpr int kRows = 12, kPerRow = 4;
  const Field face = fractalNoise(n, 16, 16, 4, seed);
  const Field soot = fractalNoise(n, 3, 3, 4, seed + 2);
  return render(n, [&](int x, int y, float u, float v) {
    const int row = std::min(static_cast<int>(v * kRows), kRows - 1);
    const float shifted = u * kPerRow + (row % 2 == 0 ? 0.0f : 0.5f);
    // In a shifted row, u = 0.95 gives 4.3, so column 4 wraps to 0, the same as u = 0.05 with 0.7:
    // the two halves of the brick across the edge share one colour.
    const int column = static_cast<int>(std::floor(shifted)) % kPerRow;
    const float along = (shifted - std::floor(shifted)) / kPerRow;  // texture units from the brick's end
    // Both distances are in row heights, so upright and level joints come out equally wide.
    const float mortarV = toLine(v, kRows) * kRows, mortarU = std::min(along, 1.0f / kPerRow - along) * kRows;
    const float mortar = smooth(0.1f, 0.05f, std::min(mortarV, mortarU));
    const float k = latticeValue(column, row, seed);
    const float burnt = latticeValue(column, row, seed + 1);  // some bricks fired darker
    const vec3 body = vec3(0.8f + 0.4f * k, 0.78f + 0.34f * k, 0.74f + 0.3f * k) * (1 - 0.3f * burnt * burnt) *
                      (0.85f + 0.3f * face.at(x, y));
    const vec3 c = glm::mix(body, vec3(1.45f, 1.5f, 1.55f) * (0.9f + 0.2f * face.at(x + 37, y)), mortar);
    return c * (0.8f + 0.35f * soot.at(x, y));
  });
}

Texture flagstones(int n, std::uint32_t seed) {
  const Cells slabs = cellular(n, 4, seed);
  const Field rough = fractalNoise(n, 8, 8, 5, seed + 1, 0.6f);
  return render(n, [&](int x, int y, float, float) {
    const int id = slabs.id[static_cast<std::size_t>(y) * n + x];
    const float joint = smooth(0.022f, 0.01f, slabs.border.at(x, y));
    // The id wraps with the cells, so a slab cut by the texture's edge has one shade on both
    // sides.
    const float shade = 0.8f + 0.35f * latticeValue(id, 0, seed + 5);
    return vec3(shade * (0.75f + 0.5f * rough.at(x, y)) * (1 - 0.7f * joint));
  });
}

Texture panelling(int n, std::uint32_t seed) {
  constexpr int kPanels = 4;  // across u; one panel high
  const Field bend = fractalNoise(n, 8, 2, 4, seed);
  return render(n, [&](int x, int y, float u, float v) {
    const float pu = u * kPanels - std::floor(u * kPanels), pv = v;
    // Distance into the panel in panel widths (a panel is four times as tall as it is wide).
    const float frame = std::min({pu, 1 - pu, pv * 4, (1 - pv) * 4});
    const float inset = smooth(0.13f, 0.15f, frame);  // the sunken field
    // Rises from 0.11 to 0.13 and falls from 0.15 to 0.17, a dark band around the sunken field's
    // edge.
    const float bevel = smooth(0.11f, 0.13f, frame) - smooth(0.15f, 0.17f, frame);
    const float joint = smooth(0.01f, 0.0f, std::min(pu, 1 - pu));
    // Grain runs up the panel: the grain function's u and v swapped.
    const float t = pu * 9 + 2.2f * bend.at(x, y) + latticeValue(static_cast<int>(u * kPanels), 0, seed);
    // The same curve as in grainAlongU; the hashed phase above gives each panel its own grain.
    const float grain = 0.82f + 0.3f * std::pow(0.5f + 0.5f * std::sin(kTau * t), 3.0f);
    return vec3(grain * (0.9f + 0.12f * inset) * (1 - 0.35f * bevel) * (1 - 0.6f * joint));
  });
}

}  // namespace

Texture paint(Pattern pattern, int size, std::uint32_t seed) {
  switch (pattern) {
    case Pattern::Plain: return render(size, [](int, int, float, float) { return vec3(1); });
    case Pattern::Plaster: return plaster(size, seed);
    case Pattern::WoodGrain: return woodGrain(size, seed);
    case Pattern::Brushed: return brushed(size, seed);
    case Pattern::Weave: return weave(size, seed);
    case Pattern::Fibre: return fibre(size, seed);
    case Pattern::Rough: return rough(size, seed);
    case Pattern::Floorboards: return floorboards(size, seed);
    case Pattern::Wallpaper: return wallpaper(size, seed);
    case Pattern::Tiles: return tiles(size, seed);
    case Pattern::Brick: return brick(size, seed);
    case Pattern::Flagstones: return flagstones(size, seed);
    case Pattern::Panelling: return panelling(size, seed);
  }
  // Reached only by a value outside the enum; the nested call returns from the Plain case, so it
  // goes no deeper.
  return paint(Pattern::Plain, size, seed);
}

}  // namespace dh::texgen
