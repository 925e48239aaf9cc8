#pragma once
// Seamless noise over a square texture: every field repeats exactly across the texture's edges, so the
// materials tile without seams. Fields are whole images (one float a texel), made octave by octave.
#include <cstdint>
#include <vector>

namespace dh::texgen {

// A size x size grid of floats, wrapping at its edges.
struct Field {
  int size = 0;
  std::vector<float> v;

  explicit Field(int n, float fill = 0) : size(n), v(static_cast<std::size_t>(n) * n, fill) {}
  float& at(int x, int y) { return v[static_cast<std::size_t>(wrap(y)) * size + wrap(x)]; }
  float at(int x, int y) const { return v[static_cast<std::size_t>(wrap(y)) * size + wrap(x)]; }
  int wrap(int i) const { return ((i % size) + size) % size; }
};

// A hash of a lattice point and a seed, in [0, 1).
float latticeValue(int x, int y, std::uint32_t seed);

// Value noise summed over octaves, in about [0, 1]: `cellsU` x `cellsV` lattice cells across the
// texture at the first octave (stretch one against the other for grain), twice as many at each next
// one, each octave `gain` times as strong.
Field fractalNoise(int size, int cellsU, int cellsV, int octaves, std::uint32_t seed, float gain = 0.5f);

// Jittered cells, `cells` x `cells` across the texture: for every texel, the distance to the nearest
// cell's point, the gap to the second nearest (0 on a border between two cells), both in texture
// units, and which cell it lies in.
struct Cells {
  Field nearest, border;
  std::vector<int> id;
};
Cells cellular(int size, int cells, std::uint32_t seed);

}  // namespace dh::texgen
