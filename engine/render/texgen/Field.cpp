/*
 * Builds its images from a repeatable integer hash. fractalNoise() blends hashed lattice values
 * octave by octave into one field, while cellular() puts one hashed point in each cell and
 * measures the texels' distances to those points. Neither keeps state between calls, so equal
 * arguments give equal fields. Both hash indices taken modulo their count, which makes one edge of
 * the texture continue into the opposite one.
 */
#include "engine/render/texgen/Field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dh::texgen {

float latticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and never
  // rounds up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

Field fractalNoise(int size, int cellsU, int cellsV, int octaves, std::uint32_t seed, float gain) {
  Field out(size);
  float amplitude = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // A lattice finer than the texels would only alias, so the count stops at size: 128 cells on
    // 256 texels go 128, 256, 256.
    const int cu = std::min(cellsU << o, size), cv = std::min(cellsV << o, size);
    // Each octave's lattice has its own values; texel centres fall between lattice points.
    std::vector<float> lattice(static_cast<std::size_t>(cu) * cv);
    for (int y = 0; y < cv; ++y)
      for (int x = 0; x < cu; ++x) lattice[static_cast<std::size_t>(y) * cu + x] = latticeValue(x, y, seed + 7919u * o);
    // Where each column and row falls on the lattice, with the smooth step's weight worked out once.
    struct Tap {
      int i0, i1;
      float w;
    };
    auto taps = [size](int cells) {
      std::vector<Tap> t(static_cast<std::size_t>(size));
      for (int i = 0; i < size; ++i) {
        const float p = (static_cast<float>(i) + 0.5f) * static_cast<float>(cells) / static_cast<float>(size);
        const int i0 = static_cast<int>(std::floor(p));
        const float f = p - static_cast<float>(i0);
        // The last texels blend towards lattice point 0: with 4 cells, p = 3.8 gives i0 = 3, i1 =
        // 0.
        t[static_cast<std::size_t>(i)] = {i0 % cells, (i0 + 1) % cells, f * f * (3 - 2 * f)};
      }
      return t;
    };
    const std::vector<Tap> tu = taps(cu), tv = taps(cv);
    for (int y = 0; y < size; ++y) {
      const Tap& ty = tv[static_cast<std::size_t>(y)];
      const float* r0 = &lattice[static_cast<std::size_t>(ty.i0) * cu];
      const float* r1 = &lattice[static_cast<std::size_t>(ty.i1) * cu];
      float* row = &out.v[static_cast<std::size_t>(y) * size];
      for (int x = 0; x < size; ++x) {
        const Tap& tx = tu[static_cast<std::size_t>(x)];
        const float a = r0[tx.i0] + (r0[tx.i1] - r0[tx.i0]) * tx.w;
        const float b = r1[tx.i0] + (r1[tx.i1] - r1[tx.i0]) * tx.w;
        row[x] += amplitude * (a + (b - a) * ty.w);
      }
    }
    total += amplitude;
    amplitude *= gain;
  }
  // Dividing by the summed amplitudes (1.75 for three octaves at gain 0.5) makes a weighted mean
  // of values in [0, 1); it needs at least one octave.
  for (float& f : out.v) f /= total;
  return out;
}

Cells cellular(int size, int cells, std::uint32_t seed) {
  Cells out{Field(size), Field(size), std::vector<int>(static_cast<std::size_t>(size) * size)};
  const float cell = 1.0f / static_cast<float>(cells);
  auto point = [&](int cx, int cy) {  // the cell's point, cells wrapping around the texture
    // Only the hash uses the wrapped cell; the position keeps the raw one. With 5 cells, cell -1
    // gets the jitter of cell 4 but lies just left of u = 0, where a texel at the left edge must
    // see it.
    const int wx = ((cx % cells) + cells) % cells, wy = ((cy % cells) + cells) % cells;
    return std::pair((static_cast<float>(cx) + 0.15f + 0.7f * latticeValue(wx, wy, seed)) * cell,
                     (static_cast<float>(cy) + 0.15f + 0.7f * latticeValue(wx, wy, seed + 1u)) * cell);
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      const int cx = static_cast<int>(u * static_cast<float>(cells)),
                cy = static_cast<int>(v * static_cast<float>(cells));
      float d1 = std::numeric_limits<float>::max(), d2 = d1;
      int nearest = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const auto p = point(cx + dx, cy + dy);
          const float ex = p.first - u, ey = p.second - v, d = ex * ex + ey * ey;  // squared until the end
          if (d < d1) {
            // The old nearest point becomes the second nearest before it is overwritten.
            d2 = d1;
            d1 = d;
            nearest = (((cy + dy) % cells + cells) % cells) * cells + ((cx + dx) % cells + cells) % cells;
          } else if (d < d2) {
            d2 = d;
          }
        }
      d1 = std::sqrt(d1);
      d2 = std::sqrt(d2);
      out.nearest.at(x, y) = d1;
      out.border.at(x, y) = d2 - d1;
      out.id[static_cast<std::size_t>(y) * size + x] = nearest;
    }
  }
  return out;
}

}  // namespace dh::texgen
