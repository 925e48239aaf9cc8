#include "engine/render/OcclusionBake.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/render/ShapeMesh.h"

namespace dh {

namespace {

constexpr float kCell = OcclusionGrid::kCell;
constexpr int kReach = 4;            // cells: solid further than this along a direction does not count
constexpr float kDarkening = 0.75f;  // how fast openness falls with the solid around
constexpr std::size_t kMaxCells = 1u << 24;

bool opaque(const MeshInstance& m) { return m.color.a >= 1.0f; }

// A shape encloses as its box.
bool encloses(const MeshInstance& m) {
  if (!opaque(m) || m.model || m.shape == Shape::Plane) return false;
  return std::max({m.size.x, m.size.y, m.size.z}) >= kCell;
}

// A model (a converted piece of furniture) encloses by its triangles: see markSurfaces.
bool hasSurfaces(const MeshInstance& m) { return opaque(m) && m.model; }

// The world box around the instance's box.
void worldBox(const MeshInstance& m, glm::vec3& lo, glm::vec3& hi) {
  const glm::vec3 half = m.worldHalfExtent();
  lo = m.worldCentre() - half;
  hi = m.worldCentre() + half;
}

// Marks solid the cells a model's surfaces pass through with most of a cell's side of their area in
// them (a surface crossing the whole cell has one side's worth): a seat, a lid, a back, a radiator's
// fins, but not a thin leg, so that the floor under a piano or a chair darkens as under a table. The area is spread
// over points on each triangle at most half a cell apart (the centres of a triangle's equal sub-triangles).
void markSurfaces(const MeshInstance& m, const OcclusionGrid& grid, std::vector<bool>& solid) {
  const MeshData& data = m.model->data;
  std::unordered_map<std::size_t, float> area;
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    glm::vec3 corner[3];
    for (int k = 0; k < 3; ++k)
      corner[k] =
          glm::vec3(m.world * glm::vec4(data.vertices[data.indices[t + static_cast<std::size_t>(k)]].position, 1.0f));
    const glm::vec3 ab = corner[1] - corner[0], ac = corner[2] - corner[0];
    const float whole = 0.5f * glm::length(glm::cross(ab, ac));
    if (!(whole > 0.0f)) continue;
    const float longest = std::max({glm::length(ab), glm::length(ac), glm::length(corner[2] - corner[1])});
    const int n = std::max(1, static_cast<int>(std::ceil(longest / (0.5f * kCell))));
    const float share = whole / static_cast<float>(n * n);
    auto add = [&](float u, float v) {
      const glm::vec3 p = corner[0] + ab * (u / static_cast<float>(n)) + ac * (v / static_cast<float>(n));
      const glm::ivec3 c(glm::floor((p - grid.origin) / kCell));
      if (glm::all(glm::greaterThanEqual(c, glm::ivec3(0))) && glm::all(glm::lessThan(c, grid.dims)))
        area[grid.index(c)] += share;
    };
    for (int i = 0; i < n; ++i)
      for (int j = 0; i + j < n; ++j) {
        add(static_cast<float>(i) + 1.0f / 3.0f, static_cast<float>(j) + 1.0f / 3.0f);
        if (i + j < n - 1) add(static_cast<float>(i) + 2.0f / 3.0f, static_cast<float>(j) + 2.0f / 3.0f);
      }
  }
  for (const auto& [cell, sum] : area)
    if (sum >= 0.75f * kCell * kCell) solid[cell] = true;
}

// Calls `line(first, stride, n)` for every line of cells along `axis`.
template <typename Line>
void forEachLine(glm::ivec3 dims, int axis, Line line) {
  const std::size_t strides[3] = {1, static_cast<std::size_t>(dims.x), static_cast<std::size_t>(dims.x) * dims.y};
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  for (int a = 0; a < dims[u]; ++a)
    for (int b = 0; b < dims[v]; ++b) line(strides[u] * a + strides[v] * b, strides[axis], dims[axis]);
}

}  // namespace

float OcclusionGrid::at(glm::vec3 p) const {
  const glm::ivec3 c(glm::floor((p - origin) / kCell));
  if (glm::any(glm::lessThan(c, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(c, dims))) return 1;
  return openness[index(c)] / 255.0f;
}

OcclusionGrid bakeOcclusion(std::span<const MeshInstance> meshes) {
  OcclusionGrid grid;
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const MeshInstance& m : meshes) {
    if (!encloses(m) && !hasSurfaces(m)) continue;
    glm::vec3 a, b;
    worldBox(m, a, b);
    lo = glm::min(lo, a);
    hi = glm::max(hi, b);
  }
  if (!(lo.x <= hi.x)) return grid;
  // A margin of open cells all round, so that the texture's clamped edge reads as open.
  grid.origin = lo - 2.0f * kCell;
  grid.dims = glm::ivec3(glm::ceil((hi - lo) / kCell)) + 4;
  // A side that is a power of two gets one more open cell (see OcclusionVolume).
  for (int axis = 0; axis < 3; ++axis)
    if (std::has_single_bit(static_cast<unsigned>(grid.dims[axis]))) ++grid.dims[axis];
  const std::size_t cells = static_cast<std::size_t>(grid.dims.x) * grid.dims.y * grid.dims.z;
  if (cells > kMaxCells) return OcclusionGrid{};  // far larger than a house: leave everything open

  // Which cells are solid: those whose centre lies in a box (thin boxes count a cell thick).
  std::vector<bool> solid(cells, false);
  for (const MeshInstance& m : meshes) {
    if (!encloses(m)) continue;
    glm::vec3 a, b;
    worldBox(m, a, b);
    const glm::mat4 toObject = glm::inverse(m.world);
    const glm::vec3 half = glm::max(m.size * 0.5f, glm::vec3(kCell * 0.5f));
    const glm::ivec3 c0 =
        glm::clamp(glm::ivec3(glm::floor((a - grid.origin) / kCell - 0.5f)), glm::ivec3(0), grid.dims - 1);
    const glm::ivec3 c1 =
        glm::clamp(glm::ivec3(glm::ceil((b - grid.origin) / kCell - 0.5f)), glm::ivec3(0), grid.dims - 1);
    for (int z = c0.z; z <= c1.z; ++z)
      for (int y = c0.y; y <= c1.y; ++y)
        for (int x = c0.x; x <= c1.x; ++x) {
          const glm::vec3 centre = grid.origin + (glm::vec3(x, y, z) + 0.5f) * kCell;
          // The object's scale is in its matrix: measure in its unscaled frame.
          const glm::vec3 p = glm::vec3(toObject * glm::vec4(centre, 1.0f));
          if (glm::all(glm::lessThanEqual(glm::abs(p), half))) solid[grid.index({x, y, z})] = true;
        }
  }
  for (const MeshInstance& m : meshes)
    if (hasSurfaces(m)) markSurfaces(m, grid, solid);

  // Along each of the six directions, how near the first solid cell is: full weight next door,
  // none beyond the reach. Summed (in 40ths, so that a byte a cell holds all six), less the one
  // surface a shaded spot always sits against. Worked a line of cells at a time, in place.
  std::vector<std::uint8_t> around(cells, 0);
  std::vector<std::uint8_t> line;
  std::vector<float> weight(static_cast<std::size_t>(kReach) + 2);
  for (std::size_t d = 0; d < weight.size(); ++d)
    weight[d] = d == 0 ? 0.0f : std::max(0.0f, 1.0f - static_cast<float>(d - 1) / kReach);
  for (int axis = 0; axis < 3; ++axis) {
    forEachLine(grid.dims, axis, [&](std::size_t first, std::size_t stride, int n) {
      for (int step : {-1, 1}) {
        // Walk against the direction, so that the last solid cell seen is the first one along it.
        int sinceSolid = kReach + 1;
        for (int i = 0; i < n; ++i) {
          const std::size_t k = first + stride * static_cast<std::size_t>(step > 0 ? n - 1 - i : i);
          if (solid[k]) {
            sinceSolid = 0;
            continue;
          }
          sinceSolid = std::min(sinceSolid + 1, kReach + 1);
          around[k] =
              static_cast<std::uint8_t>(around[k] + std::lround(40.0f * weight[static_cast<std::size_t>(sinceSolid)]));
        }
      }
    });
  }

  // Softened over the neighbouring open cells, so that the sampled light has no steps.
  for (int axis = 0; axis < 3; ++axis) {
    forEachLine(grid.dims, axis, [&](std::size_t first, std::size_t stride, int n) {
      line.resize(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        line[static_cast<std::size_t>(i)] = around[first + stride * static_cast<std::size_t>(i)];
      for (int i = 0; i < n; ++i) {
        const std::size_t k = first + stride * static_cast<std::size_t>(i);
        if (solid[k]) continue;
        float sum = 2.0f * line[static_cast<std::size_t>(i)], total = 2.0f;
        for (const int j : {i - 1, i + 1}) {
          if (j < 0 || j >= n || solid[first + stride * static_cast<std::size_t>(j)]) continue;
          sum += line[static_cast<std::size_t>(j)];
          total += 1.0f;
        }
        around[k] = static_cast<std::uint8_t>(std::lround(sum / total));
      }
    });
  }

  for (std::size_t k = 0; k < cells; ++k) {
    const float extra = std::max(0.0f, static_cast<float>(around[k]) / 40.0f - 1.0f);
    around[k] = solid[k] ? 0 : static_cast<std::uint8_t>(std::lround(255.0f / (1.0f + kDarkening * extra)));
  }
  grid.openness = std::move(around);
  return grid;
}

}  // namespace dh
